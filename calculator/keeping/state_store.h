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
//
// Only a regular file is read, and never more of it than a file of the
// format can hold (kMaxKeptStateBytes): a FIFO, a device, a socket or a
// directory at that name is moved aside unopened, so a load never blocks and
// never takes long. A damaged file that cannot be moved aside (the directory
// is read-only, or the ".damaged" name is taken by a directory) is never
// written over or deleted: the store then writes nothing for the rest of the
// run and says why (keepingOffReason).
#ifndef PENNARU_CALCULATOR_KEEPING_STATE_STORE_H_
#define PENNARU_CALCULATOR_KEEPING_STATE_STORE_H_

#include <QString>

#include "calculator/keeping/kept_state.h"

namespace pennaru {

class StateStore {
 public:
  static constexpr const char* kFileName = "state.txt";
  static constexpr const char* kDamagedSuffix = ".damaged";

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
  // Reads the kept file and changes nothing, a damaged one included (whose
  // `movedAside` stays false): what another calculator keeps.
  LoadResult peek() const;

  // Moves the file aside as damaged, for a file whose parts the reader took
  // but the program could not use (a Memory that is no number). True when it
  // was moved; when not, the store keeps nothing more in this run.
  bool moveAside();

  // Why the store writes nothing in this run, for the user: a damaged file
  // that could not be moved aside, which is left as it is. Empty while
  // saving may go ahead.
  QString keepingOffReason() const { return keepingOffReason_; }

  // Whether a save can work: the directory exists or can be made, files can
  // be made in it, and keeping is not off (keepingOffReason).
  bool canWrite();

  // Writes the state; false when it could not be written whole (the old
  // file then stays as it was) or keeping is off.
  bool save(const KeptState& state);

  // Deletes the kept file; true when none is left. A file left as it is
  // because it could not be moved aside is not deleted either.
  bool forget();

 private:
  QString directory_;
  QString keepingOffReason_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_STATE_STORE_H_
