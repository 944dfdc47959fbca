// The kept-state file on the disk and the settings file, in a temporary
// directory: where they go, saving over an old file, damaged files moved
// aside, an unwritable directory.
#include "calculator/keeping/state_store.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "calculator/keeping/settings.h"

namespace pennaru {
namespace {

class StateStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir temp_;
  QString directory() const { return temp_.path() + QStringLiteral("/state/pennaru"); }

  void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  static QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

KeptState sample() {
  KeptState state;
  state.memory = "-42";
  state.tape = {"                             +100 -", "Divide by zero error "};
  return state;
}

TEST_F(StateStoreTest, TheXdgStateDirectoryOrItsDefault) {
  const QByteArray saved = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", "/somewhere/state");
  EXPECT_EQ(StateStore::defaultDirectory(), QStringLiteral("/somewhere/state/pennaru"));
  qputenv("XDG_STATE_HOME", "relative/state");  // not absolute: ignored
  EXPECT_EQ(StateStore::defaultDirectory(), QDir::homePath() + "/.local/state/pennaru");
  qunsetenv("XDG_STATE_HOME");
  EXPECT_EQ(StateStore::defaultDirectory(), QDir::homePath() + "/.local/state/pennaru");
  if (!saved.isNull()) qputenv("XDG_STATE_HOME", saved);
}

TEST_F(StateStoreTest, SavesOverTheOldFileAndLoadsIt) {
  StateStore store(directory());
  EXPECT_EQ(store.load().status, StateStore::Status::Missing);
  ASSERT_TRUE(store.save(KeptState{}));
  ASSERT_TRUE(store.save(sample()));
  EXPECT_EQ(store.filePath(), directory() + "/state.txt");
  EXPECT_EQ(readFile(store.filePath()), QByteArray::fromStdString(writeKeptState(sample())));
  // Only the file itself is left in the directory: no temporary files.
  EXPECT_EQ(QDir(directory()).entryList(QDir::Files), QStringList{"state.txt"});

  const StateStore::LoadResult loaded = StateStore(directory()).load();
  EXPECT_EQ(loaded.status, StateStore::Status::Loaded);
  EXPECT_EQ(loaded.state, sample());

  EXPECT_TRUE(store.forget());
  EXPECT_FALSE(QFile::exists(store.filePath()));
  EXPECT_TRUE(store.forget());
  EXPECT_EQ(store.load().status, StateStore::Status::Missing);
}

// A damaged file is moved aside, replacing an earlier damaged one, so the
// next start is a clean one.
TEST_F(StateStoreTest, MovesADamagedFileAside) {
  StateStore store(directory());
  const QByteArray half = QByteArray::fromStdString(writeKeptState(sample())).left(40);
  for (const QByteArray& bytes : {half, QByteArray("garbage"), QByteArray(5000, '\0')}) {
    writeFile(store.filePath(), bytes);
    const StateStore::LoadResult loaded = store.load();
    EXPECT_EQ(loaded.status, StateStore::Status::Damaged);
    EXPECT_TRUE(loaded.movedAside);
    EXPECT_FALSE(QFile::exists(store.filePath()));
    EXPECT_EQ(readFile(store.damagedPath()), bytes);
    EXPECT_EQ(store.damagedPath(), directory() + "/state.txt.damaged");
    EXPECT_EQ(store.load().status, StateStore::Status::Missing);
  }
  // Too large to be ours.
  writeFile(store.filePath(), QByteArray(kMaxKeptStateBytes + 1, 'x'));
  EXPECT_EQ(store.load().status, StateStore::Status::Damaged);
}

// Files no calculator wrote, each moved aside whole, unread beyond what a
// kept file can hold, and the next save goes ahead.
TEST_F(StateStoreTest, MovesAsideWhatTheTapeCouldNotHold) {
  StateStore store(directory());
  const auto tapeFile = [](std::size_t count, const QByteArray& line) {
    QByteArray text =
        "pennaru-state 1\nmemory +5\ntape " + QByteArray::number(qulonglong(count)) + "\n";
    for (std::size_t i = 0; i < count; ++i) text += line + '\n';
    return text + "end\n";
  };
  const QByteArray files[] = {
      tapeFile(1, QByteArray(1024 * 1024, 'x')),                        // a 1 MiB line
      tapeFile(1, QByteArray(10 * 1024 * 1024, 'x')),                   // a 10 MiB line
      tapeFile(400000, "                               +1 +"),          // 14 MB of lines
      QByteArray(16700000, '\n'),                                       // empty lines
      tapeFile(10001, "x"),                                             // one line too many
      tapeFile(1, "                               +1 +\xe2\x80\xa9x"),  // U+2029 in a line
  };
  for (const QByteArray& bytes : files) {
    writeFile(store.filePath(), bytes);
    const StateStore::LoadResult loaded = store.load();
    EXPECT_EQ(loaded.status, StateStore::Status::Damaged) << bytes.left(60).toStdString();
    EXPECT_TRUE(loaded.movedAside);
    EXPECT_EQ(QFileInfo(store.damagedPath()).size(), bytes.size());
    EXPECT_TRUE(store.keepingOffReason().isEmpty());
    EXPECT_TRUE(store.save(sample()));
    EXPECT_EQ(store.load().state, sample());
  }
}

// Only a regular file is opened: a FIFO (whose open would wait for a writer
// forever), a socket, a device or a directory at the file's name is moved
// aside as it is, unopened.
TEST_F(StateStoreTest, MovesAsideWhatIsNoRegularFile) {
  StateStore store(directory());
  ASSERT_TRUE(QDir().mkpath(directory()));
  const QByteArray path = QFile::encodeName(store.filePath());
  const struct {
    const char* what;
    std::function<bool()> make;
    mode_t type;
  } cases[] = {
      {"FIFO", [&] { return ::mkfifo(path.constData(), 0600) == 0; }, S_IFIFO},
      {"socket",
       [&] {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (path.size() >= qsizetype(sizeof address.sun_path)) return false;
         std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         ::close(fd);
         return bound;
       },
       S_IFSOCK},
      // A device, through a link: the link is what is moved.
      {"device", [&] { return ::symlink("/dev/zero", path.constData()) == 0; }, S_IFLNK},
      {"directory", [&] { return ::mkdir(path.constData(), 0700) == 0; }, S_IFDIR},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.make()) << c.what;
    const StateStore::LoadResult loaded = store.load();
    EXPECT_EQ(loaded.status, StateStore::Status::Damaged) << c.what;
    EXPECT_TRUE(loaded.movedAside) << c.what;
    struct stat aside {};
    ASSERT_EQ(::lstat(QFile::encodeName(store.damagedPath()).constData(), &aside), 0) << c.what;
    EXPECT_EQ(aside.st_mode & S_IFMT, c.type) << c.what;
    EXPECT_FALSE(QFileInfo::exists(store.filePath())) << c.what;
    ASSERT_TRUE(store.save(sample())) << c.what;
    ASSERT_EQ(store.load().state, sample()) << c.what;
    ASSERT_TRUE(store.forget());
    // The next case's directory may not be renamed over this one's FIFO.
    ::unlink(QFile::encodeName(store.damagedPath()).constData());
  }
}

// A damaged file whose ".damaged" name is taken by a directory with files in
// it cannot be moved aside: it is never written over or deleted, and the
// store says why it keeps nothing.
TEST_F(StateStoreTest, ADamagedFileThatCannotBeMovedAsideIsLeftAlone) {
  StateStore store(directory());
  writeFile(store.damagedPath() + "/earlier", "an earlier damaged file");
  writeFile(store.filePath(), "half a file");
  const StateStore::LoadResult loaded = store.load();
  EXPECT_EQ(loaded.status, StateStore::Status::Damaged);
  EXPECT_FALSE(loaded.movedAside);
  EXPECT_TRUE(store.keepingOffReason().contains(store.filePath()));
  EXPECT_FALSE(store.canWrite());
  EXPECT_FALSE(store.save(sample()));
  EXPECT_FALSE(store.forget());
  EXPECT_EQ(readFile(store.filePath()), QByteArray("half a file"));
  EXPECT_EQ(readFile(store.damagedPath() + "/earlier"), QByteArray("an earlier damaged file"));

  // A Memory the engine refused, the same.
  StateStore again(directory());
  writeFile(store.filePath(), QByteArray::fromStdString(writeKeptState(sample())));
  ASSERT_EQ(again.load().status, StateStore::Status::Loaded);
  EXPECT_FALSE(again.moveAside());
  EXPECT_FALSE(again.keepingOffReason().isEmpty());
  EXPECT_FALSE(again.save(KeptState{}));
  EXPECT_EQ(again.load().state, sample());
}

TEST_F(StateStoreTest, AnUnreadableFileIsMovedAside) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  StateStore store(directory());
  ASSERT_TRUE(store.save(sample()));
  ASSERT_EQ(::chmod(QFile::encodeName(store.filePath()).constData(), 0), 0);
  const StateStore::LoadResult loaded = store.load();
  EXPECT_EQ(loaded.status, StateStore::Status::Damaged);
  EXPECT_TRUE(loaded.movedAside);
}

// With a directory that cannot be written the old file stays and the save
// says so.
TEST_F(StateStoreTest, AnUnwritableDirectoryFailsTheSave) {
  // A regular file where the directory should be stops root as well.
  writeFile(temp_.path() + "/blocked", "not a directory");
  StateStore blocked(temp_.path() + "/blocked/pennaru");
  EXPECT_FALSE(blocked.canWrite());
  EXPECT_FALSE(blocked.save(sample()));
  EXPECT_EQ(blocked.load().status, StateStore::Status::Missing);
}

// `check` as a user without root's powers over files, which a read-only
// directory stops: as "nobody" in a child process when the test runs as
// root. It returns what went wrong, or nothing.
void checkUnprivileged(const std::function<std::string()>& check) {
  if (::geteuid() != 0) {
    EXPECT_EQ(check(), "");
    return;
  }
  EXPECT_EXIT(
      {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
          std::fprintf(stderr, "cannot become nobody\n");
          std::_Exit(2);
        }
        const std::string failed = check();
        std::fprintf(stderr, "%s\n", failed.c_str());
        std::_Exit(failed.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// An existing state directory that cannot be written: what was kept still
// loads, a save says it failed and leaves the file as it was, and a damaged
// file, which cannot be moved aside, is left alone.
TEST_F(StateStoreTest, AReadOnlyStateDirectory) {
  StateStore store(directory());
  ASSERT_TRUE(store.save(sample()));
  const QByteArray damaged = "half a file";
  writeFile(temp_.path() + "/damaged/pennaru/state.txt", damaged);
  // Others may pass through the temporary directory; no one may write in
  // either state directory.
  const QByteArray base = QFile::encodeName(temp_.path());
  ASSERT_EQ(::chmod(base.constData(), 0755), 0);
  for (const QString& path : {directory(), temp_.path() + "/damaged/pennaru"}) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0555), 0);
  }
  const QString written = directory();
  const QString damagedDirectory = temp_.path() + "/damaged/pennaru";
  checkUnprivileged([&]() -> std::string {
    StateStore kept(written);
    if (kept.load().state != sample()) return "the kept file did not load";
    if (kept.canWrite()) return "canWrite() says a read-only directory can be written";
    if (kept.save(KeptState{})) return "a save in a read-only directory succeeded";
    if (kept.forget()) return "forget() in a read-only directory succeeded";
    if (StateStore(written).load().state != sample()) return "the kept file changed";
    StateStore broken(damagedDirectory);
    const StateStore::LoadResult loaded = broken.load();
    if (loaded.status != StateStore::Status::Damaged || loaded.movedAside) {
      return "the damaged file was not found damaged and left where it is";
    }
    if (broken.keepingOffReason().isEmpty()) return "no reason for keeping nothing";
    if (broken.save(sample())) return "a damaged file was saved over";
    return {};
  });
  EXPECT_EQ(readFile(damagedDirectory + "/state.txt"), damaged);
  EXPECT_EQ(StateStore(directory()).load().state, sample());
  for (const QString& path : {directory(), damagedDirectory}) {
    ::chmod(QFile::encodeName(path).constData(), 0755);
  }
}

TEST_F(StateStoreTest, SettingsDefaultsAndRoundTrip) {
  const QString path = temp_.path() + "/config/pennaru/pennaru.conf";
  {
    const Settings settings(path);
    EXPECT_FALSE(settings.tapeShown());
    EXPECT_FALSE(settings.tapeSize().isValid());
    EXPECT_FALSE(settings.groupDigits());
    EXPECT_TRUE(settings.keepMemoryAndTape());
  }
  {
    Settings settings(path);
    settings.setTapeShown(true);
    settings.setTapeSize(QSize(520, 400));
    settings.setGroupDigits(true);
    settings.setKeepMemoryAndTape(false);
    settings.sync();
  }
  EXPECT_TRUE(QFile::exists(path));
  const Settings again(path);
  EXPECT_TRUE(again.tapeShown());
  EXPECT_EQ(again.tapeSize(), QSize(520, 400));
  EXPECT_TRUE(again.groupDigits());
  EXPECT_FALSE(again.keepMemoryAndTape());
}

TEST_F(StateStoreTest, SettingsFileInTheXdgConfigDirectory) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp_.path() + "/xdg-config"));
  EXPECT_EQ(Settings::defaultFilePath(), temp_.path() + "/xdg-config/pennaru/pennaru.conf");
  if (saved.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", saved);
  }
}

}  // namespace
}  // namespace pennaru
