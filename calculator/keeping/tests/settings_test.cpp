// The settings file as a person writes it: the key names of the documented
// file, the words for yes and no, sizes of no area, and a file that is no
// regular file.
#include "calculator/keeping/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>

#include "calculator/keeping/xdg_directories.h"

namespace pennaru {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  QTemporaryDir temp_;
  // Each case's file has a name of its own: QSettings keeps a file it read,
  // and may take a file rewritten within its clock's tick for the same one.
  int case_ = 0;
  QString path() const {
    return temp_.path() + QStringLiteral("/%1/pennaru/pennaru.conf").arg(case_);
  }

  void writeConf(const QByteArray& text) {
    QDir().mkpath(QFileInfo(path()).path());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

  QByteArray readConf() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // What `run` writes on stderr.
  std::string stderrOf(const std::function<void()>& run) {
    const QString capture = temp_.path() + QStringLiteral("/stderr.txt");
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE* file = std::fopen(QFile::encodeName(capture).constData(), "w");
    ::dup2(::fileno(file), 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(file);
    QFile read(capture);
    return read.open(QIODevice::ReadOnly) ? read.readAll().toStdString() : std::string();
  }
};

// The file as the documentation shows it, written by hand: each key is read
// from where the documentation puts it, and each setter writes it there.
TEST_F(SettingsTest, ReadsAndWritesTheDocumentedKeys) {
  writeConf(
      "[tape]\n"
      "shown=true\n"
      "size=@Size(520 400)\n"
      "[display]\n"
      "groupDigits=true\n"
      "[keep]\n"
      "memoryAndTape=false\n");
  {
    const Settings settings(path());
    EXPECT_TRUE(settings.tapeShown());
    EXPECT_EQ(settings.tapeSize(), QSize(520, 400));
    EXPECT_TRUE(settings.groupDigits());
    EXPECT_FALSE(settings.keepMemoryAndTape());
    EXPECT_TRUE(settings.notice().isEmpty());
  }
  ++case_;
  {
    Settings settings(path());
    settings.setTapeShown(true);
    settings.setTapeSize(QSize(610, 330));
    settings.setGroupDigits(true);
    settings.setKeepMemoryAndTape(false);
    settings.sync();
  }
  const QByteArray written = readConf();
  for (const char* line : {"[tape]\nshown=true\nsize=@Size(610 330)\n",
                           "[display]\ngroupDigits=true\n", "[keep]\nmemoryAndTape=false\n"}) {
    EXPECT_TRUE(written.contains(line)) << line << " not in:\n" << written.toStdString();
  }
}

// Yes and no as a person writes them, in any case; anything else is the
// setting's default, said in one line on stderr.
TEST_F(SettingsTest, YesAndNoInAnyOfTheirWords) {
  const struct {
    const char* value;
    int read;  // 1 true, 0 false, -1 the default with a line on stderr
  } cases[] = {
      {"true", 1}, {"TRUE", 1},        {"Yes", 1},    {"yes", 1},      {"on", 1}, {"ON", 1},
      {"1", 1},    {"false", 0},       {"False", 0},  {"no", 0},       {"NO", 0}, {"off", 0},
      {"Off", 0},  {"0", 0},           {"maybe", -1}, {"", -1},        {"2", -1}, {"y", -1},
      {"n", -1},   {"yes please", -1}, {"\"no\"", 0}, {"no, yes", -1},
  };
  for (const auto& c : cases) {
    ++case_;
    const QByteArray value(c.value);
    writeConf("[tape]\nshown=" + value + "\n[display]\ngroupDigits=" + value +
              "\n[keep]\nmemoryAndTape=" + value + "\n");
    bool shown = false, grouped = false, keep = false;
    const std::string said = stderrOf([&] {
      const Settings settings(path());
      shown = settings.tapeShown();
      grouped = settings.groupDigits();
      keep = settings.keepMemoryAndTape();
      keep = settings.keepMemoryAndTape();  // said once, however often it is read
    });
    if (c.read >= 0) {
      EXPECT_EQ(shown, c.read == 1) << c.value;
      EXPECT_EQ(grouped, c.read == 1) << c.value;
      EXPECT_EQ(keep, c.read == 1) << c.value;
      EXPECT_EQ(said, "") << c.value;
    } else {
      EXPECT_FALSE(shown) << c.value;
      EXPECT_FALSE(grouped) << c.value;
      EXPECT_TRUE(keep) << c.value;
      const std::string file = path().toStdString();
      EXPECT_EQ(said, "pennaru: " + file + ": [tape] shown=" + c.value +
                          " is not true or false; taken as false\n"
                          "pennaru: " +
                          file + ": [display] groupDigits=" + c.value +
                          " is not true or false; taken as false\n"
                          "pennaru: " +
                          file + ": [keep] memoryAndTape=" + c.value +
                          " is not true or false; taken as true\n");
    }
  }
}

// A kept tape size of no area, or none at all, is no size: the tape opens
// with its own.
TEST_F(SettingsTest, ASizeOfNoAreaIsNoSize) {
  for (const char* size :
       {"@Size(0 0)", "@Size(0 400)", "@Size(520 0)", "@Size(-5 400)", "", "520x400", "@Size()"}) {
    ++case_;
    writeConf(QByteArray("[tape]\nsize=") + size + "\n");
    EXPECT_FALSE(Settings(path()).tapeSize().isValid()) << size;
  }
  ++case_;
  writeConf("[tape]\nsize=@Size(1 1)\n");
  EXPECT_EQ(Settings(path()).tapeSize(), QSize(1, 1));
}

// A FIFO at the file's name, which QSettings would wait on forever, is moved
// aside unopened: the defaults are used and said once, and the settings are
// saved to a new file.
TEST_F(SettingsTest, AFifoIsMovedAside) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
  std::string said;
  {
    said = stderrOf([&] {
      Settings settings(path());
      EXPECT_FALSE(settings.tapeShown());
      EXPECT_TRUE(settings.keepMemoryAndTape());
      EXPECT_TRUE(settings.notice().contains(path() + ".damaged"));
      settings.setKeepMemoryAndTape(false);
      settings.sync();
    });
  }
  EXPECT_EQ(said, "pennaru: the settings file " + path().toStdString() +
                      " is not a regular file; moved to " + path().toStdString() +
                      ".damaged; using the default settings\n");
  EXPECT_TRUE(QFileInfo(path() + ".damaged").exists());
  EXPECT_TRUE(QFileInfo(path()).isFile());
  EXPECT_FALSE(Settings(path()).keepMemoryAndTape());
}

// Where it cannot be moved aside (the ".damaged" name is a directory with a
// file in it), it is left as it is: nothing opens it, nothing replaces it,
// and the run's settings are held in memory.
TEST_F(SettingsTest, AFifoThatCannotBeMovedAsideIsLeftAlone) {
  ASSERT_TRUE(QDir().mkpath(path() + ".damaged/taken"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
  std::string said = stderrOf([&] {
    Settings settings(path());
    EXPECT_TRUE(settings.keepMemoryAndTape());
    EXPECT_FALSE(settings.notice().isEmpty());
    settings.setKeepMemoryAndTape(false);
    settings.setTapeSize(QSize(500, 300));
    EXPECT_FALSE(settings.keepMemoryAndTape());
    EXPECT_EQ(settings.tapeSize(), QSize(500, 300));
    settings.sync();
  });
  EXPECT_EQ(said, "pennaru: the settings file " + path().toStdString() +
                      " is not a regular file and cannot be moved aside; using the default "
                      "settings, which are not saved\n");
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(path()).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A file that is no INI file is not written over with the defaults: it is
// moved aside whole and said; the run's settings go to a new file.
TEST_F(SettingsTest, AFileThatCannotBeReadIsMovedAside) {
  const QByteArray garbage[] = {
      QByteArray("garbage line\nmore\n"),
      QByteArray("[tape\nshown=true\n"),
      QByteArray("\x01\x02\xff\xfe binary", 12),
  };
  for (const QByteArray& bytes : garbage) {
    ++case_;
    writeConf(bytes);
    const std::string said = stderrOf([&] {
      Settings settings(path());
      EXPECT_TRUE(settings.existedAtStart());
      EXPECT_EQ(settings.movedTo(), path() + ".damaged");
      EXPECT_TRUE(settings.keepMemoryAndTape());
      settings.setGroupDigits(true);
      settings.sync();
    });
    EXPECT_EQ(said, "pennaru: the settings file " + path().toStdString() +
                        " could not be read; moved to " + path().toStdString() +
                        ".damaged; using the default settings\n");
    QFile aside(path() + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), bytes);
    EXPECT_TRUE(Settings(path()).groupDigits());
  }
  // A file of the format, even an odd one, is read as it is.
  ++case_;
  writeConf("[tape]\nshown=true\n\n; a comment\n");
  EXPECT_TRUE(Settings(path()).movedTo().isEmpty());
}

// QSettings' lock file beside the settings: a FIFO there, or a lock a crash
// left, is never waited on (the test's timeout ends a wait as a failure); a
// live holder's lock stays.
TEST_F(SettingsTest, ALockLeftBesideTheFileIsNotWaitedOn) {
  ++case_;
  writeConf("[keep]\nmemoryAndTape=true\n");
  const QByteArray lock = QFile::encodeName(path() + ".lock");
  ASSERT_EQ(::mkfifo(lock.constData(), 0600), 0);
  {
    Settings settings(path());
    settings.setGroupDigits(true);
    settings.sync();
  }
  EXPECT_TRUE(Settings(path()).groupDigits());
  // A lock file just left by a crash (QSettings would wait until it is 30 s
  // old): empty, and one with a process id that is gone.
  for (const QByteArray& text : {QByteArray(), QByteArray("999999999\npennaru\nhost\n")}) {
    QFile file(path() + ".lock");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    Settings settings(path());
    settings.setGroupDigits(false);
    settings.sync();
  }
  EXPECT_FALSE(Settings(path()).groupDigits());
}

// Qt's file dialog settings beside ours: a FIFO there, and at its lock, is
// moved aside or removed before the dialog could wait on it; a regular
// file stays.
TEST_F(SettingsTest, QtsSettingsFileIsNeverWaitedOn) {
  const QString directory = temp_.path() + QStringLiteral("/qt");
  ASSERT_TRUE(QDir().mkpath(directory));
  const QByteArray file = QFile::encodeName(directory + QStringLiteral("/QtProject.conf"));
  ASSERT_EQ(::mkfifo(file.constData(), 0600), 0);
  ASSERT_EQ(::mkfifo((file + ".lock").constData(), 0600), 0);
  Settings::clearQtSettingsFile(directory);
  struct stat info {};
  EXPECT_NE(::lstat(file.constData(), &info), 0);
  EXPECT_NE(::lstat((file + ".lock").constData(), &info), 0);
  ASSERT_EQ(::lstat((file + ".damaged").constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  {
    QFile regular(directory + QStringLiteral("/QtProject.conf"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.write("[FileDialog]\n");
  }
  Settings::clearQtSettingsFile(directory);
  ASSERT_EQ(::lstat(file.constData(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
}

// A relative XDG_CONFIG_HOME is ignored, as the XDG rules say.
TEST_F(SettingsTest, TheXdgConfigDirectoryOrItsDefault) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/somewhere/config");
  EXPECT_EQ(Settings::defaultFilePath(), QStringLiteral("/somewhere/config/pennaru/pennaru.conf"));
  qputenv("XDG_CONFIG_HOME", "relative/config");
  EXPECT_EQ(Settings::defaultFilePath(), QDir::homePath() + "/.config/pennaru/pennaru.conf");
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(Settings::defaultFilePath(), QDir::homePath() + "/.config/pennaru/pennaru.conf");
  if (!saved.isNull()) qputenv("XDG_CONFIG_HOME", saved);
}

// Every XDG variable that holds a relative path is dropped before Qt reads
// it; relative entries of the lists are dropped from them.
TEST_F(SettingsTest, RelativeXdgPathsAreDropped) {
  const char* variables[] = {"XDG_CONFIG_HOME", "XDG_STATE_HOME",  "XDG_DATA_HOME",
                             "XDG_CACHE_HOME",  "XDG_RUNTIME_DIR", "XDG_CONFIG_DIRS",
                             "XDG_DATA_DIRS"};
  QByteArray saved[std::size(variables)];
  for (std::size_t i = 0; i < std::size(variables); ++i) saved[i] = qgetenv(variables[i]);
  qputenv("XDG_CONFIG_HOME", "config");
  qputenv("XDG_STATE_HOME", "/abs/state");
  qputenv("XDG_DATA_HOME", "./data");
  qputenv("XDG_CACHE_HOME", "");
  qputenv("XDG_RUNTIME_DIR", "run");
  qputenv("XDG_CONFIG_DIRS", "etc:/etc/xdg::here/too");
  qputenv("XDG_DATA_DIRS", "share");
  dropRelativeXdgPaths();
  EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
  EXPECT_EQ(qgetenv("XDG_STATE_HOME"), "/abs/state");
  EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_DATA_HOME"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_CACHE_HOME"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
  EXPECT_EQ(qgetenv("XDG_CONFIG_DIRS"), "/etc/xdg");
  EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_DATA_DIRS"));
  for (std::size_t i = 0; i < std::size(variables); ++i) {
    if (saved[i].isNull()) {
      qunsetenv(variables[i]);
    } else {
      qputenv(variables[i], saved[i]);
    }
  }
}

}  // namespace
}  // namespace pennaru
