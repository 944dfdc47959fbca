// Control ids of the calculator window: every key, display field and label,
// the message box and the dialog itself. The engine takes the key ids as its
// command ids.
#ifndef PENNARU_CALCULATOR_ENGINE_CONTROL_IDS_H_
#define PENNARU_CALCULATOR_ENGINE_CONTROL_IDS_H_

#define IDD_CALCULATOR 100

#define DID_EXIT 1

// The digit keys. The engine takes a digit key's digit as its id modulo 10:
// 101 to 109 give 1 to 9, and 110 gives 0.
#define DID_DIGIT_1 101
#define DID_DIGIT_2 102
#define DID_DIGIT_3 103
#define DID_DIGIT_4 104
#define DID_DIGIT_5 105
#define DID_DIGIT_6 106
#define DID_DIGIT_7 107
#define DID_DIGIT_8 108
#define DID_DIGIT_9 109
#define DID_DIGIT_0 110
#define DID_DIVIDE 111
#define DID_MULTIPLY 112
#define DID_CHANGE_SIGN 113
#define DID_ACCUMULATE 114
#define DID_ADD 115
#define DID_SUBTRACT 116
#define DID_MEMORY_MINUS 117
#define DID_MEMORY_PLUS 118
#define DID_MEMORY_RECALL 119
#define DID_MEMORY_CLEAR 120
#define DID_CLEAR 121
#define DID_CLEAR_ENTRY 122
#define DID_SHIFT_RIGHT_COUPLED 123
#define DID_ACCUM_FIELD 124
#define DID_ENTRY_FIELD 125
#define DID_MEMORY_FIELD 126
#define DID_MEMORY_LABEL 127
#define DID_ACCUM_LABEL 128
#define DID_ENTRY_LABEL 129
#define DID_SHIFT_RIGHT_ROUND 130
#define DID_SHIFT_RIGHT 134
#define DID_SHIFT_LEFT 135
#define DID_DELETE 136

#define DID_MESSAGE_BOX 201

// Commands of the window itself, which never reach the engine.
#define DID_SHOW_TAPE 301
#define DID_SHOW_HELP 302
// The button that opens the window's menu.
#define DID_WINDOW_MENU 304
// The keys of what the calculator cannot do (a decimal point, percent).
#define DID_WHOLE_NUMBERS_NOTE 303
// Taking back the last step, and doing again what was taken back.
#define DID_UNDO 306
#define DID_REDO 307

#endif  // PENNARU_CALCULATOR_ENGINE_CONTROL_IDS_H_
