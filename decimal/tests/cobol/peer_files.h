// The files the COBOL peers' test drivers exchange with them: binary files
// in this build directory, named by the test that writes them.
#ifndef PENNARU_DECIMAL_TESTS_COBOL_PEER_FILES_H_
#define PENNARU_DECIMAL_TESTS_COBOL_PEER_FILES_H_

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pennaru::test {

using Bytes = std::vector<unsigned char>;

// PENNARU_COBOL_WORK_DIR/TEST.NAME, TEST the running test's name without
// its parameter ("CobolWritesWeRead/default" gives "CobolWritesWeRead").
inline std::string workPath(const std::string& name) {
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  test = test.substr(0, test.find('/'));
  return std::string(PENNARU_COBOL_WORK_DIR) + "/" + test + "." + name;
}

inline Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

}  // namespace pennaru::test

#endif  // PENNARU_DECIMAL_TESTS_COBOL_PEER_FILES_H_
