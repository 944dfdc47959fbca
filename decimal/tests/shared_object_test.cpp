// The decimal library inside a shared object loaded at run time: the plugin
// (shared_object_plugin.cpp) links the static library, which it can only do
// when the library is position-independent, and computes as the library
// linked into this program does.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "decimal/bcd.h"

namespace pennaru {
namespace {

using Calculate = int (*)(const char*, char, const char*, char*);

TEST(SharedObject, APluginLinkingTheLibraryComputesAsTheProgramDoes) {
  void* plugin = dlopen(PENNARU_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(plugin, nullptr) << dlerror();
  const auto calculate = reinterpret_cast<Calculate>(dlsym(plugin, "pennaru_plugin_calculate"));
  ASSERT_NE(calculate, nullptr) << dlerror();

  struct Case {
    const char* left;
    char op;
    const char* right;
    const char* text;
    int code;
  };
  const Case cases[] = {
      {"123456789012345678", '*', "-98765432109876", "-12193263113702112370523389715928", 0},
      {"-99999999999999999999999999999999", '/', "7", "-14285714285714285714285714285714", 0},
      {"99999999999999999999999999999999", '+', "1", "+0", 1},
      {"5", '/', "0", "+5", 16},
  };
  for (const Case& c : cases) {
    char fromPlugin[BCD::kFormatSize] = {};
    EXPECT_EQ(calculate(c.left, c.op, c.right, fromPlugin), c.code) << c.left << c.op << c.right;
    EXPECT_EQ(std::string(fromPlugin), c.text) << c.left << c.op << c.right;
  }
  EXPECT_EQ(dlclose(plugin), 0);
}

}  // namespace
}  // namespace pennaru
