// The kept-state file on the disk and the settings file, in a temporary
// directory: where they go, saving over an old file, damaged files moved
// aside, an unwritable directory.
#include "calculator/keeping/state_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTemporaryDir>
#include <QtGlobal>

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
  writeFile(store.filePath(), QByteArray(StateStore::kMaxFileBytes + 1, 'x'));
  EXPECT_EQ(store.load().status, StateStore::Status::Damaged);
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
