// Where Memory and the tape are kept between runs, and how the file is
// written and read: the XDG state directory ($XDG_STATE_HOME/pennaru, by
// default ~/.local/state/pennaru), file "state.txt" in the format of
// kept_state.h.
//
// A save writes a new file beside the old one, flushes it to the disk and
// renames it over the old one (QSaveFile), then flushes the directory, so a
// crash or a power cut leaves either the old file or the new one, whole. A
// file that cannot be read, or is not a whole file of the format, is moved
// aside to "state.txt.damaged" (replacing an earlier one), and the program
// starts fresh.
#ifndef PENNARU_CALCULATOR_KEEPING_STATE_STORE_H_
#define PENNARU_CALCULATOR_KEEPING_STATE_STORE_H_

#include <QString>

#include "calculator/keeping/kept_state.h"

namespace pennaru {

class StateStore {
 public:
  static constexpr const char* kFileName = "state.txt";
  static constexpr const char* kDamagedSuffix = ".damaged";
  // A file larger than this is no state file of ours.
  static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

  // The store in `directory`, which is made on the first save.
  explicit StateStore(QString directory);

  // $XDG_STATE_HOME/pennaru when XDG_STATE_HOME is an absolute path, else
  // ~/.local/state/pennaru.
  static QString defaultDirectory();

  QString directory() const { return directory_; }
  QString filePath() const;
  QString damagedPath() const;

  enum class Status {
    Missing,  // nothing kept yet: a fresh start, said nowhere
    Loaded,   // `state` holds what was kept
    Damaged,  // the file was unreadable or not whole: moved aside (`movedAside`) or not
  };
  struct LoadResult {
    Status status = Status::Missing;
    KeptState state;
    bool movedAside = false;
  };

  // Reads the kept file. A damaged one is moved aside here.
  LoadResult load();

  // Moves the file aside as damaged, for a file whose parts the reader took
  // but the program could not use (a Memory that is no number). True when it
  // was moved.
  bool moveAside();

  // Whether a save can work: the directory exists or can be made, and files
  // can be made in it.
  bool canWrite();

  // Writes the state; false when it could not be written whole (the old
  // file then stays as it was).
  bool save(const KeptState& state);

  // Deletes the kept file; true when none is left.
  bool forget();

 private:
  QString directory_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_STATE_STORE_H_
