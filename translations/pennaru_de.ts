<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>pennaru::AboutText</name>
    <message>
        <source>Pennaru %1

A desktop calculator for exact whole numbers of up to 32 decimal digits, which counts like an adding machine.

Arithmetic by the packed-decimal library pennaru::BCD %2, window by Qt %3.

Press F1 for help.

License: MIT</source>
        <extracomment>The About box: the program&apos;s version, what it is, the versions of the decimal library and of Qt, where the help is, and the license</extracomment>
        <translation>Pennaru %1

Ein Tischrechner für exakte ganze Zahlen mit bis zu 32 Stellen, der wie eine Addiermaschine rechnet.

Arithmetik von der Bibliothek für gepackte Dezimalzahlen pennaru::BCD %2, Fenster von Qt %3.

F1 öffnet die Hilfe.

Lizenz: MIT</translation>
    </message>
</context>
<context>
    <name>pennaru::CalculatorDialog</name>
    <message>
        <source>Could Not Register Class</source>
        <translation>Klasse konnte nicht registriert werden</translation>
    </message>
</context>
<context>
    <name>pennaru::CommandHelp</name>
    <message>
        <source>Keys: %1</source>
        <extracomment>Before the keyboard keys of a button: &quot;Keys: Enter, Return or =&quot;</extracomment>
        <translation>Tasten: %1</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>Before the one keyboard key of a button: &quot;Key: +&quot;</extracomment>
        <translation>Taste: %1</translation>
    </message>
</context>
<context>
    <name>pennaru::CommandLine</name>
    <message>
        <source>Prints how to start the program and its options, and exits.</source>
        <translation>Gibt aus, wie das Programm gestartet wird und welche Optionen es hat, und beendet sich.</translation>
    </message>
    <message>
        <source>Prints the program&apos;s name and version, and exits.</source>
        <translation>Gibt den Namen und die Version des Programms aus und beendet sich.</translation>
    </message>
    <message>
        <source>pennaru [OPTION]</source>
        <extracomment>The command line&apos;s form; OPTION is what the user types in its place</extracomment>
        <translation>pennaru [OPTION]</translation>
    </message>
    <message>
        <source>Opens the Pennaru calculator, for exact whole numbers of up to 32 decimal digits. Press F1 there for help.</source>
        <translation>Öffnet den Rechner Pennaru für exakte ganze Zahlen mit bis zu 32 Stellen. Dort öffnet F1 die Hilfe.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help&apos;s first line; %1 is how the program is started, &quot;pennaru [OPTION]&quot;</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help&apos;s heading of the list of options</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>pennaru %1
</source>
        <extracomment>--version&apos;s line: the program&apos;s name and its version (%1)</extracomment>
        <translation>pennaru %1
</translation>
    </message>
    <message>
        <source>pennaru: unknown option &apos;%1&apos; (pennaru --help lists the options)</source>
        <translation>pennaru: unbekannte Option „%1“ (pennaru --help zeigt die Optionen)</translation>
    </message>
    <message>
        <source>pennaru: %1 (pennaru --help lists the options)</source>
        <extracomment>%1 is Qt&apos;s own reason, &quot;Unexpected value after &apos;--help&apos;&quot;, as Qt says it</extracomment>
        <translation>pennaru: %1 (pennaru --help zeigt die Optionen)</translation>
    </message>
    <message>
        <source>pennaru: unexpected argument &apos;%1&apos; (pennaru --help lists the options)</source>
        <translation>pennaru: unerwartetes Argument „%1“ (pennaru --help zeigt die Optionen)</translation>
    </message>
</context>
<context>
    <name>pennaru::Commands</name>
    <message>
        <source>Appends the digit %1 to Entry, or starts a new number after an operation</source>
        <translation>Hängt die Ziffer %1 an Entry an oder beginnt nach einer Rechenoperation eine neue Zahl</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Adds Entry to Accum</source>
        <translation>Addiert Entry zu Accum</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Subtracts Entry from Accum</source>
        <translation>Subtrahiert Entry von Accum</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Multiplies Accum by Entry</source>
        <translation>Multipliziert Accum mit Entry</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Divides Accum by Entry, dropping the remainder</source>
        <translation>Dividiert Accum durch Entry und verwirft den Rest</translation>
    </message>
    <message>
        <source>Accumulate</source>
        <translation>Aufsummieren</translation>
    </message>
    <message>
        <source>Adds Entry to Accum and clears Entry</source>
        <translation>Addiert Entry zu Accum und löscht Entry</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Changes the sign of Entry</source>
        <translation>Wechselt das Vorzeichen von Entry</translation>
    </message>
    <message>
        <source>Delete digit</source>
        <translation>Ziffer löschen</translation>
    </message>
    <message>
        <source>Deletes the last digit of Entry</source>
        <translation>Löscht die letzte Ziffer von Entry</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Entry löschen</translation>
    </message>
    <message>
        <source>Clears Entry</source>
        <translation>Löscht Entry</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clears Entry and Accum; Memory stays</source>
        <translation>Löscht Entry und Accum; Memory bleibt</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Memory plus</translation>
    </message>
    <message>
        <source>Adds Accum to Memory</source>
        <translation>Addiert Accum zu Memory</translation>
    </message>
    <message>
        <source>Memory minus</source>
        <translation>Memory minus</translation>
    </message>
    <message>
        <source>Subtracts Accum from Memory</source>
        <translation>Subtrahiert Accum von Memory</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Memory abrufen</translation>
    </message>
    <message>
        <source>Copies Memory into Entry</source>
        <translation>Kopiert Memory nach Entry</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Memory löschen</translation>
    </message>
    <message>
        <source>Clears Memory</source>
        <translation>Löscht Memory</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Links schieben</translation>
    </message>
    <message>
        <source>Shifts Accum left by the number in Entry (n digits), appending n zeros</source>
        <translation>Schiebt Accum um die Zahl in Entry (n Stellen) nach links und hängt n Nullen an</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Rechts schieben</translation>
    </message>
    <message>
        <source>Shifts Accum right by the number in Entry (n digits), dropping the digits shifted out</source>
        <translation>Schiebt Accum um die Zahl in Entry (n Stellen) nach rechts und verwirft die hinausgeschobenen Ziffern</translation>
    </message>
    <message>
        <source>Shift right, rounded</source>
        <translation>Rechts schieben, gerundet</translation>
    </message>
    <message>
        <source>Shifts Accum right by the number in Entry (n digits), rounded: dropped digits of half or more round the last kept digit away from zero</source>
        <translation>Schiebt Accum um die Zahl in Entry (n Stellen) nach rechts, gerundet: verworfene Ziffern ab der Hälfte runden die letzte verbleibende Ziffer von null weg</translation>
    </message>
    <message>
        <source>Shift right, coupled</source>
        <translation>Rechts schieben, gekoppelt</translation>
    </message>
    <message>
        <source>Shifts Accum right by the number in Entry (n digits); coupled: the digits shifted out go to Entry</source>
        <translation>Schiebt Accum um die Zahl in Entry (n Stellen) nach rechts; gekoppelt: die hinausgeschobenen Ziffern gehen nach Entry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ends the calculator</source>
        <translation>Beendet den Rechner</translation>
    </message>
    <message>
        <source>Show tape</source>
        <translation>Papierstreifen anzeigen</translation>
    </message>
    <message>
        <source>Opens or closes the tape beside the calculator: what each key did</source>
        <translation>Öffnet oder schließt den Papierstreifen neben dem Rechner: was jede Taste bewirkt hat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the help: how the calculator counts, its keys, registers and messages</source>
        <translation>Öffnet die Hilfe: wie der Rechner rechnet, seine Tasten, Register und Meldungen</translation>
    </message>
    <message>
        <source>Decimal point, %</source>
        <translation>Dezimalkomma, %</translation>
    </message>
    <message>
        <source>Decimal point or percent</source>
        <translation>Dezimalkomma oder Prozent</translation>
    </message>
    <message>
        <source>Not available: rings the tone and notes that Pennaru counts in whole numbers of up to 32 digits</source>
        <translation>Nicht verfügbar: gibt den Ton aus und weist darauf hin, dass Pennaru mit ganzen Zahlen von bis zu 32 Stellen rechnet</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Opens the window&apos;s menu: the tape, saving and printing it, the settings, copy and paste, help</source>
        <translation>Öffnet das Menü des Fensters: den Papierstreifen, sein Speichern und Drucken, die Einstellungen, Kopieren und Einfügen, die Hilfe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Takes back the last key, paste, correction or clearing of the tape: the registers and the tape as they were before it</source>
        <translation>Nimmt die letzte Taste, das letzte Einfügen, die letzte Korrektur oder das Leeren des Papierstreifens zurück: Register und Papierstreifen wie vorher</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Does again what Undo took back</source>
        <translation>Führt erneut aus, was Rückgängig zurückgenommen hat</translation>
    </message>
</context>
<context>
    <name>pennaru::DesktopEntry</name>
    <message>
        <source>Pennaru</source>
        <extracomment>The program&apos;s name in the desktop&apos;s menu</extracomment>
        <translation>Pennaru</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>What the program is, in the desktop&apos;s menu</extracomment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Calculate exactly with integers of up to 32 decimal digits</source>
        <extracomment>The menu entry&apos;s tooltip</extracomment>
        <translation>Exakt rechnen mit ganzen Zahlen von bis zu 32 Stellen</translation>
    </message>
    <message>
        <source>calculator;arithmetic;decimal;BCD;packed decimal;</source>
        <extracomment>Search words for the desktop&apos;s menu: each ends with a semicolon, the last too</extracomment>
        <translation>Rechner;Taschenrechner;Arithmetik;dezimal;BCD;gepackt dezimal;</translation>
    </message>
</context>
<context>
    <name>pennaru::FailedValue</name>
    <message>
        <source>Not a correct value: the last operation on this register failed. Clear it or give it a new value.</source>
        <translation>Kein richtiger Wert: Die letzte Rechnung mit diesem Register ist fehlgeschlagen. Löschen Sie es oder geben Sie ihm einen neuen Wert.</translation>
    </message>
    <message>
        <source>Entry holds 0, and no number can be divided by 0. Accum keeps its value, marked as no quotient; key another number and press / again.</source>
        <translation>Entry enthält 0, und durch 0 lässt sich keine Zahl teilen. Accum behält seinen Wert, als kein Quotient markiert; tippen Sie eine andere Zahl ein und drücken Sie wieder /.</translation>
    </message>
    <message>
        <source>The product needs more than 32 digits. Accum keeps its earlier value, marked as no product; press C to start again.</source>
        <translation>Das Produkt braucht mehr als 32 Stellen. Accum behält seinen früheren Wert, als kein Produkt markiert; drücken Sie C, um neu anzufangen.</translation>
    </message>
    <message>
        <source>The result needs more than 32 digits, so the register it went to now holds a wrong value, marked in its display. Press C to clear Accum, or MC to clear Memory.</source>
        <translation>Das Ergebnis braucht mehr als 32 Stellen, daher enthält das Register, in das es ging, jetzt einen falschen Wert, in seiner Anzeige markiert. Drücken Sie C, um Accum zu löschen, oder MC, um Memory zu löschen.</translation>
    </message>
    <message>
        <source>Entry holds the number of digits to shift, and it is more than 32. Nothing changed; key a number from 0 to 32 into Entry.</source>
        <translation>Entry enthält die Zahl der Stellen, um die verschoben wird, und sie ist größer als 32. Nichts hat sich geändert; tippen Sie eine Zahl von 0 bis 32 in Entry ein.</translation>
    </message>
    <message>
        <source>Shifting Accum left by the number in Entry would give more than 32 digits. Nothing changed; key a smaller number into Entry.</source>
        <translation>Accum um die Zahl in Entry nach links zu verschieben, ergäbe mehr als 32 Stellen. Nichts hat sich geändert; tippen Sie eine kleinere Zahl in Entry ein.</translation>
    </message>
    <message>
        <source>The shift failed, and the register it worked on holds a wrong value, marked in its display. Press C to start again.</source>
        <translation>Das Verschieben ist fehlgeschlagen, und das verschobene Register enthält einen falschen Wert, in seiner Anzeige markiert. Drücken Sie C, um neu anzufangen.</translation>
    </message>
    <message>
        <source>not a correct value</source>
        <translation>kein richtiger Wert</translation>
    </message>
</context>
<context>
    <name>pennaru::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Pennaru - Help</source>
        <translation>Pennaru - Hilfe</translation>
    </message>
</context>
<context>
    <name>pennaru::Keeper</name>
    <message>
        <source>pennaru: cannot keep anything between runs: %1 cannot be written</source>
        <translation>pennaru: von einer Sitzung zur nächsten lässt sich nichts aufbewahren: %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>pennaru: the kept Memory and tape could not be read; moved to %1; starting afresh</source>
        <translation>pennaru: das aufbewahrte Memory und der Papierstreifen ließen sich nicht lesen; nach %1 verschoben; Pennaru beginnt neu</translation>
    </message>
    <message>
        <source>pennaru: the kept Memory and tape in %1 could not be read; starting afresh</source>
        <translation>pennaru: das aufbewahrte Memory und der Papierstreifen in %1 ließen sich nicht lesen; Pennaru beginnt neu</translation>
    </message>
    <message>
        <source>Kept Memory and tape could not be read (%1); starting afresh</source>
        <translation>Das aufbewahrte Memory und der Papierstreifen ließen sich nicht lesen (%1); Pennaru beginnt neu</translation>
    </message>
    <message>
        <source>pennaru: cannot keep Memory and the tape: %1 cannot be written</source>
        <translation>pennaru: Memory und der Papierstreifen lassen sich nicht aufbewahren: %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>pennaru: cannot forget the kept Memory and tape: %1 cannot be removed</source>
        <translation>pennaru: das aufbewahrte Memory und der Papierstreifen lassen sich nicht verwerfen: %1 lässt sich nicht entfernen</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Why nothing is kept; %1 is a folder</extracomment>
        <translation>%1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>pennaru: cannot keep anything between runs: %1</source>
        <extracomment>%1 is why, as the menu says it: &quot;another Pennaru keeps them&quot;</extracomment>
        <translation>pennaru: von einer Sitzung zur nächsten lässt sich nichts aufbewahren: %1</translation>
    </message>
    <message>
        <source>Memory and tape are not kept in this run: %1</source>
        <extracomment>The note under Entry; %1 is why: &quot;another Pennaru keeps them&quot;</extracomment>
        <translation>Memory und Papierstreifen werden in dieser Sitzung nicht aufbewahrt: %1</translation>
    </message>
    <message>
        <source>%1 could not be moved aside</source>
        <translation>%1 ließ sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>another Pennaru keeps them</source>
        <translation>ein anderes Pennaru bewahrt sie auf</translation>
    </message>
    <message>
        <source>The settings could not be read. The file was set aside as %1; this run uses the default settings.</source>
        <extracomment>The window&apos;s notice at start; %1 is where the unreadable settings file now lies</extracomment>
        <translation>Die Einstellungen ließen sich nicht lesen. Die Datei wurde als %1 beiseitegelegt; diese Sitzung verwendet die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The kept Memory and tape could not be read. The file was set aside as %1; this run starts afresh and keeps as usual.</source>
        <extracomment>The window&apos;s notice at start; %1 is where the unreadable file now lies</extracomment>
        <translation>Das aufbewahrte Memory und der Papierstreifen ließen sich nicht lesen. Die Datei wurde als %1 beiseitegelegt; diese Sitzung beginnt neu und bewahrt wie gewohnt auf.</translation>
    </message>
    <message>
        <source>Memory and tape are not kept now: %1 cannot be written (is the disk full?). Pennaru keeps trying; what the window shows stays until it ends.</source>
        <extracomment>The lasting mark while saves fail; %1 is the kept file</extracomment>
        <translation>Memory und Papierstreifen werden gerade nicht aufbewahrt: %1 ist nicht beschreibbar (ist der Datenträger voll?). Pennaru versucht es weiter; was das Fenster zeigt, bleibt, bis es geschlossen wird.</translation>
    </message>
    <message>
        <source>pennaru: Memory and the tape are kept again in %1</source>
        <translation>pennaru: Memory und der Papierstreifen werden wieder in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>This is a second Pennaru window: its Memory and tape are not kept. The kept Memory cannot be shown: %1 cannot be read.</source>
        <translation>Dies ist ein zweites Pennaru-Fenster: Sein Memory und sein Papierstreifen werden nicht aufbewahrt. Das aufbewahrte Memory kann nicht gezeigt werden: %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>This is a second Pennaru window: its Memory and tape are not kept. The first window keeps Memory %1.</source>
        <translation>Dies ist ein zweites Pennaru-Fenster: Sein Memory und sein Papierstreifen werden nicht aufbewahrt. Das erste Fenster bewahrt Memory %1 auf.</translation>
    </message>
    <message>
        <source>Memory %1 and the tape could not be kept: %2 cannot be written. Make room on the disk and try again, or they are lost.</source>
        <translation>Memory %1 und der Papierstreifen konnten nicht aufbewahrt werden: %2 ist nicht beschreibbar. Schaffen Sie Platz auf dem Datenträger und versuchen Sie es erneut, sonst gehen sie verloren.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>End without keeping</source>
        <translation>Beenden, ohne aufzubewahren</translation>
    </message>
    <message>
        <source>pennaru: Memory and the tape were not kept: %1 cannot be written</source>
        <translation>pennaru: Memory und der Papierstreifen wurden nicht aufbewahrt: %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>The other Pennaru window has ended. Keep this window&apos;s Memory %1 and tape for the next start, in place of the kept Memory %2 and tape?</source>
        <extracomment>%1 is this window&apos;s Memory, %2 the Memory kept by the window that has ended</extracomment>
        <translation>Das andere Pennaru-Fenster wurde geschlossen. Memory %1 und den Papierstreifen dieses Fensters für den nächsten Start aufbewahren, anstelle des aufbewahrten Memory %2 und Papierstreifens?</translation>
    </message>
    <message>
        <source>Memory %1 and the tape of this run were not kept, but now they can be. Keep them for the next start?</source>
        <extracomment>%1 is this window&apos;s Memory</extracomment>
        <translation>Memory %1 und der Papierstreifen dieser Sitzung wurden nicht aufbewahrt, jetzt aber ist es möglich. Für den nächsten Start aufbewahren?</translation>
    </message>
    <message>
        <source>Pennaru was ended before it could ask whether to keep them</source>
        <translation>Pennaru wurde beendet, bevor es fragen konnte, ob sie aufbewahrt werden sollen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Aufbewahren</translation>
    </message>
    <message>
        <source>Don&apos;t keep</source>
        <translation>Nicht aufbewahren</translation>
    </message>
    <message>
        <source>Memory %1 and the tape of this window are not kept: %2. They are lost when this window ends.</source>
        <extracomment>%1 is Memory, %2 why: &quot;another Pennaru keeps them&quot;</extracomment>
        <translation>Memory %1 und der Papierstreifen dieses Fensters werden nicht aufbewahrt: %2. Sie gehen verloren, wenn dieses Fenster geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>pennaru::KeepingMark</name>
    <message>
        <source>Not kept</source>
        <extracomment>The lasting mark&apos;s word while Memory and the tape are not kept</extracomment>
        <translation>Nicht aufbewahrt</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Beiseitegelegt</translation>
    </message>
</context>
<context>
    <name>pennaru::KeyBindings</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a button&apos;s keys: &quot;Enter, Return or =&quot;</extracomment>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>pennaru::KeyTable</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The first and the last of the digit keys in the guide&apos;s key table: &quot;`0` to `9`&quot;</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Button</source>
        <extracomment>The key table&apos;s heading in the user guide</extracomment>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The key table&apos;s heading in the user guide</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The key table&apos;s heading in the user guide</extracomment>
        <translation>Was sie tut</translation>
    </message>
</context>
<context>
    <name>pennaru::Keys</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>pennaru::ManPage</name>
    <message>
        <source>%1. Accum: %2.</source>
        <extracomment>A worked example in the manual page: what the keys do (%1), then what Accum shows (%2): &quot;- takes 100 off Accum (0), = adds 7. Accum: -93.&quot;</extracomment>
        <translation>%1. Accum: %2.</translation>
    </message>
</context>
<context>
    <name>pennaru::MessageBox</name>
    <message>
        <source>Pennaru - Error/Action Messages</source>
        <translation>Pennaru - Fehler- und Aktionsmeldungen</translation>
    </message>
</context>
<context>
    <name>pennaru::Messages</name>
    <message>
        <source>Divide by zero error </source>
        <translation>Fehler: Division durch null</translation>
    </message>
    <message>
        <source>Multiply overflow error</source>
        <translation>Fehler: Überlauf bei der Multiplikation</translation>
    </message>
    <message>
        <source>non-zero condition code from BCD Adder</source>
        <translation>Bedingungscode ungleich null vom BCD Adder</translation>
    </message>
    <message>
        <source>Shift Amount in Entry Register is &gt; 32</source>
        <translation>Schiebeweite im Register Entry ist &gt; 32</translation>
    </message>
    <message>
        <source>Shft Amt + Sig Digits is &gt; 32</source>
        <translation>Schiebeweite + signifikante Stellen ist &gt; 32</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift right</source>
        <translation>Bedingungscode ungleich null beim Rechtsschieben</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift right, round</source>
        <translation>Bedingungscode ungleich null beim gerundeten Rechtsschieben</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift right coupled</source>
        <translation>Bedingungscode ungleich null beim gekoppelten Rechtsschieben</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift left</source>
        <translation>Bedingungscode ungleich null beim Linksschieben</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on delete/shift right</source>
        <translation>Bedingungscode ungleich null beim Löschen/Rechtsschieben</translation>
    </message>
    <message>
        <source>Clipboard does not hold a whole number of at most 32 digits</source>
        <translation>Die Zwischenablage enthält keine ganze Zahl mit höchstens 32 Stellen</translation>
    </message>
</context>
<context>
    <name>pennaru::Metainfo</name>
    <message>
        <source>Calculate exactly with integers of up to 32 decimal digits</source>
        <extracomment>The program&apos;s description in software centres: a summary of one line</extracomment>
        <translation>Exakt rechnen mit ganzen Zahlen von bis zu 32 Stellen</translation>
    </message>
    <message>
        <source>Pennaru is a desktop calculator for whole numbers of up to 32 decimal digits, worked out exactly in packed decimal form. It keeps three registers, Memory, Accum and Entry, and offers the four arithmetic operations, memory keys, and digit shifts to the left and to the right, plain, rounded or with the shifted-out digits kept.</source>
        <extracomment>The program&apos;s description in software centres: a paragraph</extracomment>
        <translation>Pennaru ist ein Tischrechner für ganze Zahlen mit bis zu 32 Stellen, exakt in gepackter Dezimaldarstellung gerechnet. Er hat drei Register, Memory, Accum und Entry, und bietet die vier Grundrechenarten, Speichertasten sowie Stellenverschiebungen nach links und nach rechts: einfach, gerundet oder so, dass die hinausgeschobenen Ziffern erhalten bleiben.</translation>
    </message>
    <message>
        <source>A result that does not fit into 32 digits, and a division by zero, are reported in a message instead of giving a wrong number. Every button has its keyboard keys, a tooltip and a name for screen readers, and the displays can be copied and pasted.</source>
        <extracomment>The program&apos;s description in software centres: a paragraph</extracomment>
        <translation>Ein Ergebnis, das nicht in 32 Stellen passt, und eine Division durch null werden in einer Meldung angezeigt, statt eine falsche Zahl zu liefern. Jede Schaltfläche hat ihre Tasten auf der Tastatur, einen Tooltip und einen Namen für Bildschirmleser, und die Anzeigen lassen sich kopieren und einfügen.</translation>
    </message>
</context>
<context>
    <name>pennaru::NoteBalloon</name>
    <message>
        <source>Pennaru counts in whole numbers of up to 32 digits</source>
        <translation>Pennaru rechnet mit ganzen Zahlen von bis zu 32 Stellen</translation>
    </message>
    <message>
        <source>Pennaru counts like an adding machine: 100 + 7 - gives +93. Press F1 for help.</source>
        <translation>Pennaru rechnet wie eine Addiermaschine: 100 + 7 - ergibt +93. F1 öffnet die Hilfe.</translation>
    </message>
    <message>
        <source>Memory and tape are no longer kept, and the kept copy was deleted. Check &quot;Keep Memory and tape&quot; again to keep them.</source>
        <translation>Memory und Papierstreifen werden nicht mehr aufbewahrt, die aufbewahrte Kopie wurde gelöscht. Wieder „Memory und Papierstreifen aufbewahren“ anhaken, um sie aufzubewahren.</translation>
    </message>
</context>
<context>
    <name>pennaru::OrderHint</name>
    <message>
        <source>Pennaru counts like an adding machine: for %1 %2 %3, type %1 + %3 %2. Accum now holds %4; press C to start again.</source>
        <translation>Pennaru rechnet wie eine Addiermaschine: Für %1 %2 %3 tippen Sie %1 + %3 %2. Accum enthält jetzt %4; drücken Sie C, um neu anzufangen.</translation>
    </message>
    <message>
        <source>Order hints</source>
        <translation>Hinweise zur Reihenfolge</translation>
    </message>
    <message>
        <source>Says how to type a calculation the adding-machine way when the keys show the pocket-calculator order</source>
        <translation>Sagt, wie eine Rechnung in der Reihenfolge einer Addiermaschine getippt wird, wenn die Tasten die eines Taschenrechners zeigen</translation>
    </message>
</context>
<context>
    <name>pennaru::PlatformFailure</name>
    <message>
        <source>pennaru: cannot start the window system: the Qt platform plugin &quot;%1&quot; could not be loaded: %2</source>
        <translation>pennaru: das Fenstersystem lässt sich nicht starten: das Qt-Plattform-Plugin „%1“ konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>it is not installed</source>
        <translation>es ist nicht installiert</translation>
    </message>
    <message>
        <source>it is not installed (installed: %1)</source>
        <translation>es ist nicht installiert (installiert: %1)</translation>
    </message>
    <message>
        <source>pennaru: cannot start the window system: %1</source>
        <translation>pennaru: das Fenstersystem lässt sich nicht starten: %1</translation>
    </message>
    <message>
        <source>pennaru: cannot connect to the window system: no display can be reached</source>
        <translation>pennaru: keine Verbindung zum Fenstersystem: es ist kein Bildschirm erreichbar</translation>
    </message>
</context>
<context>
    <name>pennaru::RefusalText</name>
    <message>
        <source>a blank</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>einen Tabulator</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>Die Zwischenablage ist leer.</translation>
    </message>
    <message>
        <source>It holds a decimal point; Pennaru counts in whole numbers.</source>
        <translation>Sie enthält einen Dezimalpunkt; Pennaru rechnet mit ganzen Zahlen.</translation>
    </message>
    <message>
        <source>It holds a decimal comma; Pennaru counts in whole numbers.</source>
        <translation>Sie enthält ein Dezimalkomma; Pennaru rechnet mit ganzen Zahlen.</translation>
    </message>
    <message>
        <source>It holds a sign but no digits.</source>
        <translation>Sie enthält ein Vorzeichen, aber keine Ziffern.</translation>
    </message>
    <message>
        <source>It holds %1, which is not a digit.</source>
        <translation>Sie enthält %1, das ist keine Ziffer.</translation>
    </message>
    <message>
        <source>It holds more than 32 digits.</source>
        <translation>Sie enthält mehr als 32 Ziffern.</translation>
    </message>
    <message>
        <source>Its digits are not grouped in threes with one kind of separator.</source>
        <translation>Ihre Ziffern sind nicht mit einheitlichem Trennzeichen in Dreiergruppen gegliedert.</translation>
    </message>
    <message>
        <source>Entry is full (32 digits): press CE or Del</source>
        <translation>Entry ist voll (32 Ziffern): Drücken Sie CE oder Del</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A character of the clipboard in quotation marks, after &quot;It holds&quot;: &quot;a&quot;. Use the language&apos;s own marks.</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>pennaru::Registers</name>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Memory: M+ adds Accum to it, M- subtracts Accum from it, MR copies it into Entry, MC clears it</source>
        <translation>Memory: M+ addiert Accum dazu, M- subtrahiert Accum davon, MR kopiert es nach Entry, MC löscht es</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Akkumulator</translation>
    </message>
    <message>
        <source>Accum: the left operand and the result of the arithmetic and shift keys; Ctrl+C copies it when nothing is selected</source>
        <translation>Accum: der linke Operand und das Ergebnis der Rechen- und Schiebetasten; Strg+C kopiert es, wenn nichts markiert ist</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Entry: the number keyed in, the right operand of the arithmetic keys and the n of the shift keys; Ctrl+V pastes a number into it</source>
        <translation>Entry: die eingetippte Zahl, der rechte Operand der Rechentasten und das n der Schiebetasten; Strg+V fügt eine Zahl ein</translation>
    </message>
</context>
<context>
    <name>pennaru::Settings</name>
    <message>
        <source>the settings file %1 is not a regular file; moved to %2; using the default settings</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file, %2 where it was moved</extracomment>
        <translation>die Einstellungsdatei %1 ist keine reguläre Datei; nach %2 verschoben; es gelten die Standardeinstellungen</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file and cannot be moved aside; using the default settings, which are not saved</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file</extracomment>
        <translation>die Einstellungsdatei %1 ist keine reguläre Datei und lässt sich nicht beiseitelegen; es gelten die Standardeinstellungen, die nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1: [%2] %3=%4 is not true or false; taken as %5</source>
        <extracomment>After &quot;pennaru: &quot; on stderr: the settings file (%1), the group (%2), the key (%3) and its value (%4) as the file has them. &quot;true&quot; and &quot;false&quot; are what the file takes, and %5 is one of them: keep them as they are.</extracomment>
        <translation>%1: [%2] %3=%4 ist weder true noch false; als %5 genommen</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read; moved to %2; using the default settings</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file, %2 where it was moved</extracomment>
        <translation>die Einstellungsdatei %1 ließ sich nicht lesen; nach %2 verschoben; es gelten die Standardeinstellungen</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read and cannot be moved aside; using the default settings, which are not saved</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file</extracomment>
        <translation>die Einstellungsdatei %1 ließ sich nicht lesen und lässt sich nicht beiseitelegen; es gelten die Standardeinstellungen, die nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>pennaru::SettingsItems</name>
    <message>
        <source>Group digits</source>
        <translation>Ziffern gruppieren</translation>
    </message>
    <message>
        <source>Shows the numbers of the displays and the tape in groups of three digits</source>
        <translation>Zeigt die Zahlen der Anzeigen und des Papierstreifens in Dreiergruppen</translation>
    </message>
    <message>
        <source>Keep Memory and tape</source>
        <translation>Memory und Papierstreifen aufbewahren</translation>
    </message>
    <message>
        <source>Keeps Memory and the tape for the next start; turned off, forgets what was kept</source>
        <translation>Bewahrt Memory und den Papierstreifen für den nächsten Start auf; ausgeschaltet wird das Aufbewahrte verworfen</translation>
    </message>
</context>
<context>
    <name>pennaru::SpokenText</name>
    <message>
        <source>plus %1</source>
        <extracomment>A register&apos;s positive value, said by a screen reader: &quot;plus 123&quot;</extracomment>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A register&apos;s negative value, said by a screen reader: &quot;minus 5&quot;</extracomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A register display said by a screen reader: its name, then its value</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>pennaru::StateLock</name>
    <message>
        <source>%1 is not a regular file and cannot be moved aside</source>
        <extracomment>Why nothing is kept; %1 is the lock file</extracomment>
        <translation>%1 ist keine reguläre Datei und lässt sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <extracomment>Why nothing is kept; %1 is the lock file, %2 the system&apos;s reason</extracomment>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1 keeps changing</source>
        <extracomment>Why nothing is kept; %1 is the lock file</extracomment>
        <translation>%1 ändert sich ständig</translation>
    </message>
</context>
<context>
    <name>pennaru::StateStore</name>
    <message>
        <source>%1 could not be read and could not be moved aside to %2; it is left as it is</source>
        <extracomment>Why nothing is kept; %1 is the kept file, %2 where it was to be moved</extracomment>
        <translation>%1 ließ sich weder lesen noch nach %2 beiseitelegen; die Datei bleibt, wie sie ist</translation>
    </message>
</context>
<context>
    <name>pennaru::Tape</name>
    <message>
        <source>Paste</source>
        <extracomment>The label of a pasted number&apos;s tape line, like a key&apos;s label after the number: one word, as the paste&apos;s menu item says it.</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>changed by a correction</source>
        <translation>durch eine Korrektur geändert</translation>
    </message>
    <message>
        <source>was %1</source>
        <extracomment>%1 is the number the line held before it was corrected: &quot;+100&quot;</extracomment>
        <translation>vorher %1</translation>
    </message>
    <message>
        <source>%1 earlier lines are gone from the tape</source>
        <extracomment>%1 is the number of lines: &quot;1234&quot;</extracomment>
        <translation>%1 frühere Zeilen sind nicht mehr auf dem Papierstreifen</translation>
    </message>
    <message>
        <source>not what its keys give: %1</source>
        <extracomment>A total line of an opened tape that its keys, run again, do not give</extracomment>
        <translation>nicht das Ergebnis seiner Tasten: %1</translation>
    </message>
</context>
<context>
    <name>pennaru::TapeWindow</name>
    <message>
        <source>Pennaru - Save Tape</source>
        <translation>Pennaru - Papierstreifen speichern</translation>
    </message>
    <message>
        <source>Pennaru - Print Tape</source>
        <translation>Pennaru - Papierstreifen drucken</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Papierstreifen</translation>
    </message>
    <message>
        <source>What each key did, newest line last: the number an operation used and its key, then the new total marked with a star (*M for Memory, *E for Entry), or the error message</source>
        <translation>Was jede Taste bewirkt hat, die neueste Zeile zuletzt: die Zahl, die eine Rechenoperation verwendet hat, und ihre Taste, dann die neue Summe, mit einem Stern markiert (*M für Memory, *E für Entry), oder die Fehlermeldung</translation>
    </message>
    <message>
        <source>Empties the tape</source>
        <translation>Leert den Papierstreifen</translation>
    </message>
    <message>
        <source>Writes the tape&apos;s lines to a text file</source>
        <translation>Schreibt die Zeilen des Papierstreifens in eine Textdatei</translation>
    </message>
    <message>
        <source>Prints the tape, or writes it to a PDF file</source>
        <translation>Druckt den Papierstreifen oder schreibt ihn in eine PDF-Datei</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1: %2</source>
        <translation>Der Papierstreifen konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The tape could not be printed: the printer cannot be reached</source>
        <translation>Der Papierstreifen konnte nicht gedruckt werden: Der Drucker ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The tape could not be printed to %1: the file cannot be written</source>
        <translation>Der Papierstreifen konnte nicht in %1 gedruckt werden: Die Datei lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>Pennaru - Tape</source>
        <translation>Pennaru - Papierstreifen</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Papierstreifen leeren</translation>
    </message>
    <message>
        <source>Save tape as...</source>
        <translation>Papierstreifen speichern unter...</translation>
    </message>
    <message>
        <source>Print tape...</source>
        <translation>Papierstreifen drucken...</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Pennaru tape</source>
        <translation>Pennaru-Papierstreifen</translation>
    </message>
    <message>
        <source>tape.txt</source>
        <extracomment>The file name the save dialog suggests for the tape: a word of the language for the tape, in small letters, with &quot;.txt&quot;</extracomment>
        <translation>papierstreifen.txt</translation>
    </message>
    <message>
        <source>tape.pdf</source>
        <extracomment>The file name the print dialog suggests where it prints to a PDF file: the same word as the text file&apos;s, with &quot;.pdf&quot;</extracomment>
        <translation>papierstreifen.pdf</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>The date and time in the header of each printed page, as QDateTime::toString reads it (dd day, MM month, yyyy year, HH:mm the time): write the language&apos;s usual order and marks</extracomment>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>Gives the item line another number; every later line is worked out again</source>
        <translation>Gibt der Zeile eine andere Zahl; jede spätere Zeile wird neu berechnet</translation>
    </message>
    <message>
        <source>Takes the line&apos;s key off the tape; every later line is worked out again</source>
        <translation>Nimmt die Taste der Zeile vom Papierstreifen; jede spätere Zeile wird neu berechnet</translation>
    </message>
    <message>
        <source>Puts a note on the line; no number changes</source>
        <translation>Schreibt eine Anmerkung an die Zeile; keine Zahl ändert sich</translation>
    </message>
    <message>
        <source>Pennaru - Correct Number</source>
        <translation>Pennaru - Zahl korrigieren</translation>
    </message>
    <message>
        <source>The number for this line, a whole number of at most 32 digits; every later line is worked out again:</source>
        <translation>Die Zahl für diese Zeile, eine ganze Zahl mit höchstens 32 Ziffern; jede spätere Zeile wird neu berechnet:</translation>
    </message>
    <message>
        <source>Pennaru - Note</source>
        <translation>Pennaru - Anmerkung</translation>
    </message>
    <message>
        <source>A note on this line (empty for none); no number changes:</source>
        <translation>Eine Anmerkung zu dieser Zeile (leer für keine); keine Zahl ändert sich:</translation>
    </message>
    <message>
        <source>Correct number...</source>
        <translation>Zahl korrigieren...</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>Note...</source>
        <translation>Anmerkung...</translation>
    </message>
    <message>
        <source>Tape saved to %1</source>
        <translation>Papierstreifen gespeichert in %1</translation>
    </message>
</context>
<context>
    <name>pennaru::Template</name>
    <message>
        <source>Pennaru - BCD Class Demo</source>
        <translation>Pennaru - BCD-Klassen-Demo</translation>
    </message>
</context>
<context>
    <name>pennaru::WindowMenus</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;About Pennaru</source>
        <translation>Ü&amp;ber Pennaru</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>About Pennaru</source>
        <translation>Über Pennaru</translation>
    </message>
    <message>
        <source>%1 (off: %2)</source>
        <extracomment>A settings item that cannot be turned on, and why: &quot;Keep Memory and tape (off: another Pennaru keeps them)&quot;</extracomment>
        <translation>%1 (aus: %2)</translation>
    </message>
</context>
</TS>
