// Reading a copybook: the lines' code areas into tokens, the tokens into
// entries, the entries into a tree by their level numbers, and the tree,
// with OCCURS repeated and USAGE and SIGN handed down from groups, into the
// record's elementary items.
#include "records/copybook.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace pennaru::records {
namespace {

// A refusal, with the line of the entry it concerns.
struct Refusal {
  int line;
  std::string reason;
};

struct Token {
  std::string text;
  int line;
};

// std::toupper is undefined for a negative value other than EOF, and a plain char above 0x7F can
// be negative, so each char goes through unsigned char first.
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Accepts plain digits without a sign. The limit of 9 digits is what lets callers use std::stoi
// and std::stol without an overflow: the largest text accepted, 999999999, fits a 32-bit int.
bool isNumber(std::string_view text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The code area (columns 8 to 72) of each line that is not a comment, cut
// into tokens: a separator period becomes a token "." of its own, and a comma
// or semicolon after a word is a separator too.
std::optional<Refusal> tokenize(std::string_view text, std::vector<Token>& tokens) {
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline makes find return npos: substr then takes the whole rest and
    // remove_prefix empties text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A line of 6 characters or fewer has no column 7. Past this check line[6] exists, and
    // substr(7, 65) is valid even for a line of exactly 7, where it gives an empty code area.
    if (line.size() <= 6) continue;
    const char indicator = line[6];
    if (indicator == '*' || indicator == '/' || indicator == 'D' || indicator == 'd') continue;
    if (indicator == '-') {
      return Refusal{lineNumber, "continuation lines (a '-' in column 7) are not supported"};
    }
    if (indicator != ' ') {
      return Refusal{lineNumber, std::string("column 7 holds '") + indicator +
                                     "'; it may hold only a blank, '*', '/' or 'D'"};
    }
    std::string_view code = line.substr(7, 65);
    if (const std::size_t comment = code.find("*>"); comment != std::string_view::npos) {
      code = code.substr(0, comment);
    }
    std::size_t i = 0;
    while (i < code.size()) {
      if (code[i] == ' ' || code[i] == '\t') {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < code.size() && code[j] != ' ' && code[j] != '\t') ++j;
      std::string_view word = code.substr(i, j - i);
      i = j;
      bool period = false;
      // Looks at the last character alone. "X(8)." gives the tokens "X(8)" and ".", a lone "."
      // gives just the period, and a point or comma inside a word stays in it.
      if (word.back() == '.') {
        word.remove_suffix(1);
        period = true;
      } else if (word.back() == ',' || word.back() == ';') {
        word.remove_suffix(1);
      }
      if (!word.empty()) tokens.push_back({std::string(word), lineNumber});
      if (period) tokens.push_back({".", lineNumber});
    }
  }
  return std::nullopt;
}

// What a picture string describes.
struct Picture {
  bool numeric = false;
  bool isSigned = false;
  int digits = 0;  // 9s, those after the V included
  int scale = 0;   // 9s after the V
  int length = 0;  // Xs
};

// Returns the reason for a refusal, or nothing when `picture` is filled in. Each pass of the loop
// takes one symbol with its optional count in parentheses: S9(7)V99 is S, 9 seven times, V, 9 and
// 9, so digits becomes 9 and scale 2. On a refusal `picture` may be half filled.
std::optional<std::string> readPicture(std::string_view text, Picture& picture) {
  const std::string symbols = upper(text);
  bool sawV = false;
  bool sawText = false;
  for (std::size_t i = 0; i < symbols.size();) {
    const char symbol = symbols[i++];
    long count = 1;
    if (i < symbols.size() && symbols[i] == '(') {
      const std::size_t close = symbols.find(')', i);
      // An unclosed parenthesis, an empty count and one of more than 9 digits are refused here as
      // well, so std::stol below gets nothing but digits.
      if (close == std::string::npos || !isNumber(symbols.substr(i + 1, close - i - 1))) {
        return "the picture " + std::string(text) + " has a repeat count that is not a number";
      }
      count = std::stol(symbols.substr(i + 1, close - i - 1));
      if (count < 1) return "the picture " + std::string(text) + " repeats a symbol 0 times";
      i = close + 1;
    }
    switch (symbol) {
      case 'S':
        // i already stands past the symbol and its count, so i == 1 holds only for an S that comes
        // first and has no parentheses; "S(1)" is refused too.
        if (i != 1 || count != 1) {
          return "in the picture " + std::string(text) + ", S may only stand once, first";
        }
        picture.isSigned = true;
        break;
      case '9':
        picture.digits += static_cast<int>(std::min<long>(count, kMaxRecordLength));
        if (sawV) picture.scale += static_cast<int>(std::min<long>(count, kMaxRecordLength));
        break;
      case 'V':
        if (sawV || count != 1) {
          return "in the picture " + std::string(text) + ", V may only stand once";
        }
        sawV = true;
        break;
      case 'X':
        sawText = true;
        // With the clamp here and the check after the switch, length cannot go past twice
        // kMaxRecordLength, 33554432, before a refusal, so the int does not overflow however many
        // Xs follow.
        picture.length += static_cast<int>(std::min<long>(count, kMaxRecordLength));
        break;
      default:
        return std::string("the picture symbol '") + text[i - 1] + "' of " + std::string(text) +
               " is not supported (9, S, V and X are)";
    }
    if (picture.length > kMaxRecordLength)
      return "the picture " + std::string(text) + " is too long";
  }
  // X and the numeric symbols may come in any order, so the mix is judged only after the whole
  // string is read: XX9 and 9XX are both refused here.
  if (sawText) {
    if (picture.digits > 0 || picture.isSigned || sawV) {
      return "the picture " + std::string(text) + " mixes X with 9, S or V";
    }
    return std::nullopt;
  }
  if (picture.digits == 0) return "the picture " + std::string(text) + " has no 9 and no X";
  if (picture.digits > BCD::kMaxDigits) {
    return "the picture " + std::string(text) + " has " + std::to_string(picture.digits) +
           " digits; a numeric item holds at most 32";
  }
  picture.numeric = true;
  return std::nullopt;
}

// One entry of the copybook, and the items under it.
struct Entry {
  int level = 0;
  int line = 0;
  std::string name;  // empty for FILLER
  std::optional<std::string> picture;
  std::optional<cobol::Usage> usage;
  std::string usageWord;  // as written, for messages
  std::optional<cobol::SignPosition> signPosition;
  bool signSeparate = false;
  int occurs = 1;
  // Tells OCCURS 1 from no OCCURS at all: both leave occurs at 1, but the first still gives its
  // items a subscript, as in AMOUNT(1).
  bool hasOccurs = false;
  // Indexes into the vector of entries that read builds, in copybook order. They stay good when
  // that vector grows and moves its elements, which pointers would not.
  std::vector<int> children;
};

// A data name has 1 to 30 letters, digits and hyphens, with a letter among them and no hyphen at
// either end: "A-1" passes, "100" and "A-" do not.
bool isWord(std::string_view name) {
  if (name.empty() || name.size() > 30 || name.front() == '-' || name.back() == '-') return false;
  bool letter = false;
  for (const char c : name) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      letter = true;
    } else if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-') {
      return false;
    }
  }
  return letter;
}

std::optional<cobol::Usage> usageOf(const std::string& word) {
  if (word == "DISPLAY") return cobol::Usage::display;
  if (word == "COMP-3" || word == "COMPUTATIONAL-3" || word == "PACKED-DECIMAL") {
    return cobol::Usage::packed;
  }
  if (word == "COMP-6" || word == "COMPUTATIONAL-6") return cobol::Usage::packedUnsigned;
  return std::nullopt;
}

// Words that name a usage this tool does not read, for a clearer refusal.
bool isOtherUsage(const std::string& word) {
  return word.rfind("COMP", 0) == 0 || word == "BINARY" || word == "INDEX" || word == "POINTER" ||
         word == "NATIONAL" || word == "FLOAT-SHORT" || word == "FLOAT-LONG";
}

// Expects an upper-cased word. REDEFINES and VALUE are listed although readEntry has no branch for
// them: right after a level number they are then refused as clauses instead of being taken for a
// data name.
bool isClauseWord(const std::string& word) {
  return word == "PIC" || word == "PICTURE" || word == "USAGE" || word == "SIGN" ||
         word == "LEADING" || word == "TRAILING" || word == "OCCURS" || usageOf(word) ||
         isOtherUsage(word) || word == "REDEFINES" || word == "VALUE" || word == "VALUES";
}

// Reads the entry of tokens[begin, end) (without its period).
std::optional<Refusal> readEntry(const std::vector<Token>& tokens, std::size_t begin,
                                 std::size_t end, Entry& entry) {
  // refuse reports entry.line, so the line has to be set before the first refusal below.
  entry.line = tokens[begin].line;
  const auto refuse = [&](std::string reason) {
    return std::optional<Refusal>(Refusal{entry.line, std::move(reason)});
  };
  const std::string& levelText = tokens[begin].text;
  if (!isNumber(levelText) || levelText.size() > 2) {
    return refuse("an entry starts with its level number, not " + levelText);
  }
  entry.level = std::stoi(levelText);
  if (entry.level == 66) return refuse("level 66 (RENAMES) is not supported");
  if (entry.level == 77) return refuse("level 77 items are not supported: the record is level 01");
  if (entry.level == 88) return refuse("level 88 condition names are not supported");
  if (entry.level < 1 || entry.level > 49) {
    return refuse("level " + levelText + " is not a level number of 01 to 49");
  }
  std::size_t i = begin + 1;
  // Hands out the next token upper-cased and steps past it, or gives nothing at the end of the
  // entry. Since it moves i, tokens[i - 1] afterwards is the same token as the copybook spells it,
  // which the PIC branch and several messages rely on.
  const auto next = [&]() -> std::optional<std::string> {
    if (i >= end) return std::nullopt;
    return upper(tokens[i++].text);
  };
  // The name may be left out: in "05 PIC X(2)." the token after the level is a clause word, so
  // nothing is consumed and the item stays unnamed, just as with FILLER.
  if (i < end && !isClauseWord(upper(tokens[i].text))) {
    const std::string& name = tokens[i++].text;
    if (upper(name) != "FILLER") {
      if (!isWord(name)) return refuse(name + " is not a COBOL data name");
      entry.name = name;
    }
  }
  while (i < end) {
    const std::string word = *next();
    if (word == "PIC" || word == "PICTURE") {
      if (entry.picture) return refuse("PIC is given twice");
      std::optional<std::string> picture = next();
      // An empty optional equals no text, so a bare PIC passes this line unchanged, and PIC IS
      // with nothing after it leaves picture empty; both are refused below.
      if (picture == "IS") picture = next();
      if (!picture) return refuse("PIC has no picture string");
      // The string is kept unread here; placeItem has readPicture parse it, once for each
      // occurrence and only for an entry without children.
      entry.picture = tokens[i - 1].text;
    } else if (word == "USAGE" || usageOf(word) || isOtherUsage(word)) {
      std::string usage = word;
      if (word == "USAGE") {
        std::optional<std::string> following = next();
        if (following == "IS") following = next();
        if (!following) return refuse("USAGE names no usage");
        usage = *following;
      }
      if (entry.usage) return refuse("USAGE is given twice");
      entry.usage = usageOf(usage);
      if (!entry.usage) {
        return refuse("USAGE " + usage + " is not supported (DISPLAY, COMP-3 and COMP-6 are)");
      }
      entry.usageWord = usage;
    } else if (word == "SIGN" || word == "LEADING" || word == "TRAILING") {
      std::string position = word;
      if (word == "SIGN") {
        std::optional<std::string> following = next();
        if (following == "IS") following = next();
        if (following != "LEADING" && following != "TRAILING") {
          return refuse("SIGN is followed by LEADING or TRAILING");
        }
        position = *following;
      }
      if (entry.signPosition) return refuse("SIGN is given twice");
      entry.signPosition =
          position == "LEADING" ? cobol::SignPosition::leading : cobol::SignPosition::trailing;
      if (i < end && upper(tokens[i].text) == "SEPARATE") {
        ++i;
        entry.signSeparate = true;
        if (i < end && upper(tokens[i].text) == "CHARACTER") ++i;
      }
    } else if (word == "OCCURS") {
      if (entry.hasOccurs) return refuse("OCCURS is given twice");
      const std::optional<std::string> count = next();
      if (!count || !isNumber(*count) || std::stol(*count) < 1) {
        return refuse("OCCURS is followed by a count of 1 or more");
      }
      // Bounds one clause only; the product of nested OCCURS is held by the item limit in
      // placeItem.
      if (std::stol(*count) > kMaxItems) {
        return refuse("OCCURS " + *count + " repeats more than " + std::to_string(kMaxItems));
      }
      entry.occurs = std::stoi(*count);
      entry.hasOccurs = true;
      if (i < end && upper(tokens[i].text) == "TIMES") ++i;
      if (i < end && upper(tokens[i].text) == "TO") {
        return refuse("OCCURS with a variable count (TO, DEPENDING ON) is not supported");
      }
    } else if (isNumber(word) && word.size() <= 2) {
      // OCCURS has taken its own count already, so a number of one or two digits left over is read
      // as the level of the next entry: "05 A PIC X 05 B PIC X." stops at the second 05.
      return refuse("level number " + tokens[i - 1].text +
                    " stands inside an entry: the entry before it has no period");
    } else {
      return refuse(tokens[i - 1].text +
                    " is not supported here (PIC, USAGE, SIGN and OCCURS are)");
    }
  }
  return std::nullopt;
}

// Lays out entry `index` and the items under it at `offset`, repeated as
// often as it occurs, with what its groups hand down.
class Flattener {
 public:
  Flattener(const std::vector<Entry>& entries, Layout& layout)
      : entries_(entries), layout_(layout) {}

  // Walks the tree depth first, in copybook order, and adds an item for each elementary entry and
  // occurrence. Each item starts where the one before it ended, so the order of the calls decides
  // the offsets. A group that OCCURS 2 with C PIC X and D PIC X(2) in it gives C(1), D(1), C(2)
  // and D(2) at 0, 1, 3 and 4 from its start.
  std::optional<Refusal> place(int index, std::vector<int>& subscripts,
                               const std::optional<cobol::Usage>& groupUsage,
                               const std::string& groupUsageWord, const Entry* groupSign) {
    const Entry& entry = entries_[index];
    std::optional<cobol::Usage> usage = groupUsage;
    std::string usageWord = groupUsageWord;
    if (entry.usage) {
      if (groupUsage && *groupUsage != *entry.usage) {
        return Refusal{entry.line, "USAGE " + entry.usageWord + " contradicts the group's USAGE " +
                                       groupUsageWord};
      }
      usage = entry.usage;
      usageWord = entry.usageWord;
    }
    // The nearest SIGN wins: unlike USAGE, an entry's own clause replaces the group's without a
    // check against it.
    const Entry* sign = entry.signPosition ? &entry : groupSign;
    for (int occurrence = 1; occurrence <= entry.occurs; ++occurrence) {
      if (entry.hasOccurs) subscripts.push_back(occurrence);
      std::optional<Refusal> refusal;
      if (!entry.children.empty()) {
        for (const int child : entry.children) {
          refusal = place(child, subscripts, usage, usageWord, sign);
          if (refusal) break;
        }
      } else {
        refusal = placeItem(entry, subscripts, usage, usageWord, sign);
      }
      // Popped before a refusal is returned, so the caller gets the vector back as it was either
      // way.
      if (entry.hasOccurs) subscripts.pop_back();
      if (refusal) return refusal;
    }
    return std::nullopt;
  }

 private:
  std::optional<Refusal> placeItem(const Entry& entry, const std::vector<int>& subscripts,
                                   const std::optional<cobol::Usage>& usage,
                                   const std::string& usageWord, const Entry* sign) {
    const auto refuse = [&](std::string reason) {
      return std::optional<Refusal>(Refusal{entry.line, std::move(reason)});
    };
    if (!entry.picture) {
      return refuse((entry.name.empty() ? std::string("FILLER") : entry.name) +
                    " has no PIC and no items under it");
    }
    Picture picture;
    if (std::optional<std::string> why = readPicture(*entry.picture, picture)) return refuse(*why);
    Item item;
    item.offset = layout_.recordLength;
    if (!entry.name.empty()) {
      item.name = entry.name;
      if (!subscripts.empty()) {
        item.name += '(';
        for (std::size_t s = 0; s < subscripts.size(); ++s) {
          if (s > 0) item.name += ',';
          item.name += std::to_string(subscripts[s]);
        }
        item.name += ')';
      }
    }
    if (!picture.numeric) {
      if (usage && *usage != cobol::Usage::display) {
        return refuse("a PIC X item cannot be USAGE " + usageWord);
      }
      // Looks at the item's own clause only: a SIGN inherited from a group is passed over for
      // text.
      if (entry.signPosition) return refuse("SIGN needs a signed numeric item (PIC S9...)");
      item.length = picture.length;
    } else {
      item.numeric = true;
      item.field.digits = picture.digits;
      item.field.scale = picture.scale;
      item.field.isSigned = picture.isSigned;
      item.field.usage = usage.value_or(cobol::Usage::display);
      // A group's SIGN clause is for the signed DISPLAY items under it; an
      // item's own must fit the item.
      const bool takesSign = picture.isSigned && item.field.usage == cobol::Usage::display;
      // For an unsigned or packed item a group's SIGN is dropped, while the item's own is copied
      // even so, which puts it before cobol::check below.
      if (sign != nullptr && (takesSign || sign == &entry)) {
        item.field.signPosition = *sign->signPosition;
        item.field.signSeparate = sign->signSeparate;
      }
      if (item.field.usage == cobol::Usage::packedUnsigned && picture.isSigned) {
        return refuse("a COMP-6 item is unsigned: its picture has no S");
      }
      if (cobol::check(item.field) != cobol::Reason::none) {
        return refuse("SIGN needs a signed DISPLAY item (PIC S9... DISPLAY)");
      }
      item.length = cobol::byteLength(item.field);
    }
    // Stops nested OCCURS while they unfold: an entry without children either adds an item or is
    // refused, so the walk ends after at most kMaxItems items, however large the product of the
    // counts.
    if (layout_.items.size() >= static_cast<std::size_t>(kMaxItems)) {
      return refuse("the record has more than " + std::to_string(kMaxItems) + " items");
    }
    if (item.length > kMaxRecordLength - layout_.recordLength) {
      return refuse("the record is longer than " + std::to_string(kMaxRecordLength) + " bytes");
    }
    layout_.recordLength += item.length;
    layout_.items.push_back(std::move(item));
    return std::nullopt;
  }

  const std::vector<Entry>& entries_;
  Layout& layout_;
};

std::optional<Refusal> read(std::string_view text, Layout& layout) {
  std::vector<Token> tokens;
  if (std::optional<Refusal> refusal = tokenize(text, tokens)) return refusal;

  std::vector<Entry> entries;
  // The chain of entries from the record down to the last one read.
  std::vector<int> chain;
  std::size_t begin = 0;
  while (begin < tokens.size()) {
    std::size_t end = begin;
    while (end < tokens.size() && tokens[end].text != ".") ++end;
    if (end == tokens.size()) {
      return Refusal{tokens[begin].line, "the entry that starts here ends without a period"};
    }
    // Happens with two periods in a row or a period at the very start. The check also keeps what
    // readEntry needs, that tokens[begin] belongs to the entry.
    if (end == begin) return Refusal{tokens[begin].line, "a period stands where no entry is"};
    Entry entry;
    if (std::optional<Refusal> refusal = readEntry(tokens, begin, end, entry)) return refusal;
    begin = end + 1;

    if (entries.empty()) {
      if (entry.level != 1) {
        return Refusal{entry.line,
                       "the record starts at level 01, not " + std::to_string(entry.level)};
      }
    } else if (entry.level == 1) {
      return Refusal{entry.line,
                     "a second record (level 01) is not supported: a copybook describes one"};
    }
    if (entry.level == 1 && entry.hasOccurs) {
      return Refusal{entry.line, "OCCURS is not allowed at level 01"};
    }
    // The new entry's group is the deepest entry of the chain with a lower
    // level; the entry below that one in the chain, if any, must have the
    // new entry's level, as its sibling.
    std::size_t depth = chain.size();
    while (depth > 0 && entries[chain[depth - 1]].level >= entry.level) --depth;
    // With levels 01, 05, 10 in the chain, a new 05 stops at depth 1, finds the old 05 there and
    // becomes its sibling. A new 07 stops at depth 2, where the 10 stands, and is refused. A new
    // 15 leaves depth at 3, the chain's size, and goes under the 10.
    if (depth < chain.size() && entries[chain[depth]].level != entry.level) {
      return Refusal{entry.line, "level " + std::to_string(entry.level) +
                                     " matches no level of the groups above it"};
    }
    chain.resize(depth);
    const int index = static_cast<int>(entries.size());
    if (!chain.empty()) {
      Entry& group = entries[chain.back()];
      if (group.picture) {
        return Refusal{group.line, (group.name.empty() ? std::string("FILLER") : group.name) +
                                       " has items under it, so it cannot have a PIC"};
      }
      group.children.push_back(index);
    }
    // May reallocate the vector, so the reference `group` above must not be used past this point;
    // index was taken from the size before the push.
    entries.push_back(std::move(entry));
    chain.push_back(index);
  }
  if (entries.empty()) {
    return Refusal{1, "the copybook describes no record (no entry of level 01)"};
  }
  std::vector<int> subscripts;
  if (std::optional<Refusal> refusal =
          Flattener(entries, layout).place(0, subscripts, std::nullopt, "", nullptr)) {
    return refusal;
  }
  // Only FILLER would make a CSV without a single column.
  if (std::all_of(layout.items.begin(), layout.items.end(),
                  [](const Item& item) { return item.filler(); })) {
    return Refusal{entries[0].line,
                   "the record has only FILLER items: its CSV would have no column"};
  }
  return std::nullopt;
}

}  // namespace

// Lets read fill result.layout in place. A refusal can come after some items are laid out, so the
// layout is reset, and a caller that gets ok == false finds no partial record in it.
CopybookResult readCopybook(std::string_view text) {
  CopybookResult result;
  if (std::optional<Refusal> refusal = read(text, result.layout)) {
    result.line = refusal->line;
    result.reason = std::move(refusal->reason);
    result.layout = Layout{};
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace pennaru::records
