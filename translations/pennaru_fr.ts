<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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

Une calculatrice de bureau pour des nombres entiers exacts jusqu’à 32 chiffres, qui compte comme une machine à additionner.

Calcul par la bibliothèque décimale condensée pennaru::BCD %2, fenêtre par Qt %3.

F1 ouvre l’aide.

Licence&#xa0;: MIT</translation>
    </message>
</context>
<context>
    <name>pennaru::CalculatorDialog</name>
    <message>
        <source>Could Not Register Class</source>
        <translation>Impossible d’enregistrer la classe</translation>
    </message>
</context>
<context>
    <name>pennaru::CommandHelp</name>
    <message>
        <source>Keys: %1</source>
        <extracomment>Before the keyboard keys of a button: &quot;Keys: Enter, Return or =&quot;</extracomment>
        <translation>Touches&#xa0;: %1</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>Before the one keyboard key of a button: &quot;Key: +&quot;</extracomment>
        <translation>Touche&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pennaru::CommandLine</name>
    <message>
        <source>Prints how to start the program and its options, and exits.</source>
        <translation>Affiche comment démarrer le programme et ses options, puis se termine.</translation>
    </message>
    <message>
        <source>Prints the program&apos;s name and version, and exits.</source>
        <translation>Affiche le nom et la version du programme, puis se termine.</translation>
    </message>
    <message>
        <source>pennaru [OPTION]</source>
        <extracomment>The command line&apos;s form; OPTION is what the user types in its place</extracomment>
        <translation>pennaru [OPTION]</translation>
    </message>
    <message>
        <source>Opens the Pennaru calculator, for exact whole numbers of up to 32 decimal digits. Press F1 there for help.</source>
        <translation>Ouvre la calculatrice Pennaru, pour des nombres entiers exacts d’au plus 32 chiffres. F1 y ouvre l’aide.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help&apos;s first line; %1 is how the program is started, &quot;pennaru [OPTION]&quot;</extracomment>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help&apos;s heading of the list of options</extracomment>
        <translation>Options&#xa0;:</translation>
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
        <translation>pennaru&#xa0;: option inconnue «&#xa0;%1&#xa0;» (pennaru --help liste les options)</translation>
    </message>
    <message>
        <source>pennaru: %1 (pennaru --help lists the options)</source>
        <extracomment>%1 is Qt&apos;s own reason, &quot;Unexpected value after &apos;--help&apos;&quot;, as Qt says it</extracomment>
        <translation>pennaru&#xa0;: %1 (pennaru --help liste les options)</translation>
    </message>
    <message>
        <source>pennaru: unexpected argument &apos;%1&apos; (pennaru --help lists the options)</source>
        <translation>pennaru&#xa0;: argument inattendu «&#xa0;%1&#xa0;» (pennaru --help liste les options)</translation>
    </message>
</context>
<context>
    <name>pennaru::Commands</name>
    <message>
        <source>Appends the digit %1 to Entry, or starts a new number after an operation</source>
        <translation>Ajoute le chiffre %1 à la fin d’Entry, ou commence un nouveau nombre après une opération</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Adds Entry to Accum</source>
        <translation>Ajoute Entry à Accum</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Subtracts Entry from Accum</source>
        <translation>Soustrait Entry d’Accum</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Multiplies Accum by Entry</source>
        <translation>Multiplie Accum par Entry</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Divides Accum by Entry, dropping the remainder</source>
        <translation>Divise Accum par Entry en abandonnant le reste</translation>
    </message>
    <message>
        <source>Accumulate</source>
        <translation>Cumuler</translation>
    </message>
    <message>
        <source>Adds Entry to Accum and clears Entry</source>
        <translation>Ajoute Entry à Accum et efface Entry</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Changes the sign of Entry</source>
        <translation>Change le signe d’Entry</translation>
    </message>
    <message>
        <source>Delete digit</source>
        <translation>Effacer un chiffre</translation>
    </message>
    <message>
        <source>Deletes the last digit of Entry</source>
        <translation>Efface le dernier chiffre d’Entry</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Effacer Entry</translation>
    </message>
    <message>
        <source>Clears Entry</source>
        <translation>Efface Entry</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clears Entry and Accum; Memory stays</source>
        <translation>Efface Entry et Accum&#xa0;; Memory reste</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Memory plus</translation>
    </message>
    <message>
        <source>Adds Accum to Memory</source>
        <translation>Ajoute Accum à Memory</translation>
    </message>
    <message>
        <source>Memory minus</source>
        <translation>Memory moins</translation>
    </message>
    <message>
        <source>Subtracts Accum from Memory</source>
        <translation>Soustrait Accum de Memory</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel de Memory</translation>
    </message>
    <message>
        <source>Copies Memory into Entry</source>
        <translation>Copie Memory dans Entry</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Effacer Memory</translation>
    </message>
    <message>
        <source>Clears Memory</source>
        <translation>Efface Memory</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Décaler à gauche</translation>
    </message>
    <message>
        <source>Shifts Accum left by the number in Entry (n digits), appending n zeros</source>
        <translation>Décale Accum vers la gauche du nombre contenu dans Entry (n chiffres), en ajoutant n zéros</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Décaler à droite</translation>
    </message>
    <message>
        <source>Shifts Accum right by the number in Entry (n digits), dropping the digits shifted out</source>
        <translation>Décale Accum vers la droite du nombre contenu dans Entry (n chiffres), en abandonnant les chiffres sortis</translation>
    </message>
    <message>
        <source>Shift right, rounded</source>
        <translation>Décaler à droite, arrondi</translation>
    </message>
    <message>
        <source>Shifts Accum right by the number in Entry (n digits), rounded: dropped digits of half or more round the last kept digit away from zero</source>
        <translation>Décale Accum vers la droite du nombre contenu dans Entry (n chiffres), avec arrondi&#xa0;: des chiffres abandonnés valant la moitié ou plus arrondissent le dernier chiffre gardé en s’éloignant de zéro</translation>
    </message>
    <message>
        <source>Shift right, coupled</source>
        <translation>Décaler à droite, couplé</translation>
    </message>
    <message>
        <source>Shifts Accum right by the number in Entry (n digits); coupled: the digits shifted out go to Entry</source>
        <translation>Décale Accum vers la droite du nombre contenu dans Entry (n chiffres)&#xa0;; couplé&#xa0;: les chiffres sortis vont dans Entry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ends the calculator</source>
        <translation>Ferme la calculatrice</translation>
    </message>
    <message>
        <source>Show tape</source>
        <translation>Afficher la bande</translation>
    </message>
    <message>
        <source>Opens or closes the tape beside the calculator: what each key did</source>
        <translation>Ouvre ou ferme la bande à côté de la calculatrice&#xa0;: ce que chaque touche a fait</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Opens the help: how the calculator counts, its keys, registers and messages</source>
        <translation>Ouvre l’aide&#xa0;: comment la calculatrice compte, ses touches, registres et messages</translation>
    </message>
    <message>
        <source>Decimal point, %</source>
        <translation>Virgule, %</translation>
    </message>
    <message>
        <source>Decimal point or percent</source>
        <translation>Virgule ou pour cent</translation>
    </message>
    <message>
        <source>Not available: rings the tone and notes that Pennaru counts in whole numbers of up to 32 digits</source>
        <translation>Non disponible&#xa0;: émet le signal sonore et rappelle que Pennaru compte en nombres entiers jusqu’à 32 chiffres</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Opens the window&apos;s menu: the tape, saving and printing it, the settings, copy and paste, help</source>
        <translation>Ouvre le menu de la fenêtre&#xa0;: la bande, son enregistrement et son impression, les réglages, copier et coller, l’aide</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Takes back the last key, paste, correction or clearing of the tape: the registers and the tape as they were before it</source>
        <translation>Annule la dernière touche, le dernier collage, la dernière correction ou le vidage de la bande&#xa0;: les registres et la bande comme avant</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Does again what Undo took back</source>
        <translation>Refait ce qu’Annuler a défait</translation>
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
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Calculate exactly with integers of up to 32 decimal digits</source>
        <extracomment>The menu entry&apos;s tooltip</extracomment>
        <translation>Calculer exactement avec des entiers jusqu’à 32 chiffres</translation>
    </message>
    <message>
        <source>calculator;arithmetic;decimal;BCD;packed decimal;</source>
        <extracomment>Search words for the desktop&apos;s menu: each ends with a semicolon, the last too</extracomment>
        <translation>calculatrice;calculette;arithmétique;décimal;BCD;décimal condensé;</translation>
    </message>
</context>
<context>
    <name>pennaru::FailedValue</name>
    <message>
        <source>Not a correct value: the last operation on this register failed. Clear it or give it a new value.</source>
        <translation>Valeur incorrecte&#xa0;: la dernière opération sur ce registre a échoué. Effacez-le ou donnez-lui une nouvelle valeur.</translation>
    </message>
    <message>
        <source>Entry holds 0, and no number can be divided by 0. Accum keeps its value, marked as no quotient; key another number and press / again.</source>
        <translation>Entry contient 0, et aucun nombre ne se divise par 0. Accum garde sa valeur, marquée comme n’étant pas un quotient&#xa0;; tapez un autre nombre et appuyez de nouveau sur /.</translation>
    </message>
    <message>
        <source>The product needs more than 32 digits. Accum keeps its earlier value, marked as no product; press C to start again.</source>
        <translation>Le produit demande plus de 32 chiffres. Accum garde sa valeur précédente, marquée comme n’étant pas un produit&#xa0;; appuyez sur C pour recommencer.</translation>
    </message>
    <message>
        <source>The result needs more than 32 digits, so the register it went to now holds a wrong value, marked in its display. Press C to clear Accum, or MC to clear Memory.</source>
        <translation>Le résultat demande plus de 32 chiffres&#xa0;; le registre qui l’a reçu contient donc une valeur fausse, marquée dans son affichage. Appuyez sur C pour effacer Accum, ou sur MC pour effacer Memory.</translation>
    </message>
    <message>
        <source>Entry holds the number of digits to shift, and it is more than 32. Nothing changed; key a number from 0 to 32 into Entry.</source>
        <translation>Entry contient le nombre de chiffres du décalage, et il dépasse 32. Rien n’a changé&#xa0;; tapez dans Entry un nombre de 0 à 32.</translation>
    </message>
    <message>
        <source>Shifting Accum left by the number in Entry would give more than 32 digits. Nothing changed; key a smaller number into Entry.</source>
        <translation>Décaler Accum vers la gauche du nombre contenu dans Entry donnerait plus de 32 chiffres. Rien n’a changé&#xa0;; tapez un nombre plus petit dans Entry.</translation>
    </message>
    <message>
        <source>The shift failed, and the register it worked on holds a wrong value, marked in its display. Press C to start again.</source>
        <translation>Le décalage a échoué, et le registre décalé contient une valeur fausse, marquée dans son affichage. Appuyez sur C pour recommencer.</translation>
    </message>
    <message>
        <source>not a correct value</source>
        <translation>valeur incorrecte</translation>
    </message>
</context>
<context>
    <name>pennaru::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Pennaru - Help</source>
        <translation>Pennaru - Aide</translation>
    </message>
</context>
<context>
    <name>pennaru::Keeper</name>
    <message>
        <source>pennaru: cannot keep anything between runs: %1 cannot be written</source>
        <translation>pennaru&#xa0;: rien ne peut être conservé d’une exécution à l’autre&#xa0;: %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>pennaru: the kept Memory and tape could not be read; moved to %1; starting afresh</source>
        <translation>pennaru&#xa0;: Memory et la bande conservés n’ont pas pu être lus&#xa0;; déplacés vers %1&#xa0;; la calculatrice repart de zéro</translation>
    </message>
    <message>
        <source>pennaru: the kept Memory and tape in %1 could not be read; starting afresh</source>
        <translation>pennaru&#xa0;: Memory et la bande conservés dans %1 n’ont pas pu être lus&#xa0;; la calculatrice repart de zéro</translation>
    </message>
    <message>
        <source>Kept Memory and tape could not be read (%1); starting afresh</source>
        <translation>Memory et la bande conservés n’ont pas pu être lus (%1)&#xa0;; la calculatrice repart de zéro</translation>
    </message>
    <message>
        <source>pennaru: cannot keep Memory and the tape: %1 cannot be written</source>
        <translation>pennaru&#xa0;: impossible de conserver Memory et la bande&#xa0;: %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>pennaru: cannot forget the kept Memory and tape: %1 cannot be removed</source>
        <translation>pennaru&#xa0;: impossible d’oublier Memory et la bande conservés&#xa0;: %1 ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Why nothing is kept; %1 is a folder</extracomment>
        <translation>%1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>pennaru: cannot keep anything between runs: %1</source>
        <extracomment>%1 is why, as the menu says it: &quot;another Pennaru keeps them&quot;</extracomment>
        <translation>pennaru&#xa0;: rien ne peut être conservé d’une exécution à l’autre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Memory and tape are not kept in this run: %1</source>
        <extracomment>The note under Entry; %1 is why: &quot;another Pennaru keeps them&quot;</extracomment>
        <translation>Memory et la bande ne sont pas conservés pendant cette exécution&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 could not be moved aside</source>
        <translation>%1 n’a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>another Pennaru keeps them</source>
        <translation>un autre Pennaru les conserve</translation>
    </message>
    <message>
        <source>The settings could not be read. The file was set aside as %1; this run uses the default settings.</source>
        <extracomment>The window&apos;s notice at start; %1 is where the unreadable settings file now lies</extracomment>
        <translation>Les réglages n’ont pas pu être lus. Le fichier a été mis de côté sous %1&#xa0;; cette exécution utilise les réglages par défaut.</translation>
    </message>
    <message>
        <source>The kept Memory and tape could not be read. The file was set aside as %1; this run starts afresh and keeps as usual.</source>
        <extracomment>The window&apos;s notice at start; %1 is where the unreadable file now lies</extracomment>
        <translation>Memory et la bande conservés n’ont pas pu être lus. Le fichier a été mis de côté sous %1&#xa0;; cette exécution repart de zéro et conserve comme d’habitude.</translation>
    </message>
    <message>
        <source>Memory and tape are not kept now: %1 cannot be written (is the disk full?). Pennaru keeps trying; what the window shows stays until it ends.</source>
        <extracomment>The lasting mark while saves fail; %1 is the kept file</extracomment>
        <translation>Memory et la bande ne sont pas conservés pour l’instant&#xa0;: %1 n’est pas accessible en écriture (le disque est-il plein&#xa0;?). Pennaru continue d’essayer&#xa0;; ce que montre la fenêtre reste jusqu’à sa fermeture.</translation>
    </message>
    <message>
        <source>pennaru: Memory and the tape are kept again in %1</source>
        <translation>pennaru&#xa0;: Memory et la bande sont de nouveau conservés dans %1</translation>
    </message>
    <message>
        <source>This is a second Pennaru window: its Memory and tape are not kept. The kept Memory cannot be shown: %1 cannot be read.</source>
        <translation>Ceci est une deuxième fenêtre de Pennaru&#xa0;: son Memory et sa bande ne sont pas conservés. Le Memory conservé ne peut pas être affiché&#xa0;: %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This is a second Pennaru window: its Memory and tape are not kept. The first window keeps Memory %1.</source>
        <translation>Ceci est une deuxième fenêtre de Pennaru&#xa0;: son Memory et sa bande ne sont pas conservés. La première fenêtre conserve Memory %1.</translation>
    </message>
    <message>
        <source>Memory %1 and the tape could not be kept: %2 cannot be written. Make room on the disk and try again, or they are lost.</source>
        <translation>Memory %1 et la bande n’ont pas pu être conservés&#xa0;: %2 n’est pas accessible en écriture. Libérez de la place sur le disque et réessayez, sinon ils seront perdus.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>End without keeping</source>
        <translation>Quitter sans conserver</translation>
    </message>
    <message>
        <source>pennaru: Memory and the tape were not kept: %1 cannot be written</source>
        <translation>pennaru&#xa0;: Memory et la bande n’ont pas été conservés&#xa0;: %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>The other Pennaru window has ended. Keep this window&apos;s Memory %1 and tape for the next start, in place of the kept Memory %2 and tape?</source>
        <extracomment>%1 is this window&apos;s Memory, %2 the Memory kept by the window that has ended</extracomment>
        <translation>L’autre fenêtre de Pennaru est fermée. Conserver Memory %1 et la bande de cette fenêtre pour le prochain démarrage, à la place de Memory %2 et de la bande conservés&#xa0;?</translation>
    </message>
    <message>
        <source>Memory %1 and the tape of this run were not kept, but now they can be. Keep them for the next start?</source>
        <extracomment>%1 is this window&apos;s Memory</extracomment>
        <translation>Memory %1 et la bande de cette exécution n’ont pas été conservés, mais ils peuvent l’être maintenant. Les conserver pour le prochain démarrage&#xa0;?</translation>
    </message>
    <message>
        <source>Pennaru was ended before it could ask whether to keep them</source>
        <translation>Pennaru a été arrêté avant de pouvoir demander s’il fallait les conserver</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Don&apos;t keep</source>
        <translation>Ne pas conserver</translation>
    </message>
    <message>
        <source>Memory %1 and the tape of this window are not kept: %2. They are lost when this window ends.</source>
        <extracomment>%1 is Memory, %2 why: &quot;another Pennaru keeps them&quot;</extracomment>
        <translation>Memory %1 et la bande de cette fenêtre ne sont pas conservés&#xa0;: %2. Ils seront perdus à la fermeture de cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>pennaru::KeepingMark</name>
    <message>
        <source>Not kept</source>
        <extracomment>The lasting mark&apos;s word while Memory and the tape are not kept</extracomment>
        <translation>Non conservé</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Mis de côté</translation>
    </message>
</context>
<context>
    <name>pennaru::KeyBindings</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a button&apos;s keys: &quot;Enter, Return or =&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>pennaru::KeyTable</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The first and the last of the digit keys in the guide&apos;s key table: &quot;`0` to `9`&quot;</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Button</source>
        <extracomment>The key table&apos;s heading in the user guide</extracomment>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The key table&apos;s heading in the user guide</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The key table&apos;s heading in the user guide</extracomment>
        <translation>Ce qu’il fait</translation>
    </message>
</context>
<context>
    <name>pennaru::Keys</name>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>pennaru::ManPage</name>
    <message>
        <source>%1. Accum: %2.</source>
        <extracomment>A worked example in the manual page: what the keys do (%1), then what Accum shows (%2): &quot;- takes 100 off Accum (0), = adds 7. Accum: -93.&quot;</extracomment>
        <translation>%1. Accum&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>pennaru::MessageBox</name>
    <message>
        <source>Pennaru - Error/Action Messages</source>
        <translation>Pennaru - Messages d’erreur et d’action</translation>
    </message>
</context>
<context>
    <name>pennaru::Messages</name>
    <message>
        <source>Divide by zero error </source>
        <translation>Erreur&#xa0;: division par zéro</translation>
    </message>
    <message>
        <source>Multiply overflow error</source>
        <translation>Erreur&#xa0;: dépassement de capacité de la multiplication</translation>
    </message>
    <message>
        <source>non-zero condition code from BCD Adder</source>
        <translation>Code de condition non nul du BCD Adder</translation>
    </message>
    <message>
        <source>Shift Amount in Entry Register is &gt; 32</source>
        <translation>Le décalage dans le registre Entry est &gt; 32</translation>
    </message>
    <message>
        <source>Shft Amt + Sig Digits is &gt; 32</source>
        <translation>Décalage + chiffres significatifs &gt; 32</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift right</source>
        <translation>Code de condition non nul au décalage à droite</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift right, round</source>
        <translation>Code de condition non nul au décalage à droite arrondi</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift right coupled</source>
        <translation>Code de condition non nul au décalage à droite couplé</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift left</source>
        <translation>Code de condition non nul au décalage à gauche</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on delete/shift right</source>
        <translation>Code de condition non nul à l’effacement/décalage à droite</translation>
    </message>
    <message>
        <source>Clipboard does not hold a whole number of at most 32 digits</source>
        <translation>Le presse-papiers ne contient pas de nombre entier d’au plus 32 chiffres</translation>
    </message>
</context>
<context>
    <name>pennaru::Metainfo</name>
    <message>
        <source>Calculate exactly with integers of up to 32 decimal digits</source>
        <extracomment>The program&apos;s description in software centres: a summary of one line</extracomment>
        <translation>Calculer exactement avec des entiers jusqu’à 32 chiffres</translation>
    </message>
    <message>
        <source>Pennaru is a desktop calculator for whole numbers of up to 32 decimal digits, worked out exactly in packed decimal form. It keeps three registers, Memory, Accum and Entry, and offers the four arithmetic operations, memory keys, and digit shifts to the left and to the right, plain, rounded or with the shifted-out digits kept.</source>
        <extracomment>The program&apos;s description in software centres: a paragraph</extracomment>
        <translation>Pennaru est une calculatrice de bureau pour des nombres entiers jusqu’à 32 chiffres, calculés exactement sous forme décimale condensée. Elle possède trois registres, Memory, Accum et Entry, et offre les quatre opérations, des touches de mémoire et des décalages de chiffres vers la gauche et vers la droite, simples, arrondis ou en gardant les chiffres sortis.</translation>
    </message>
    <message>
        <source>A result that does not fit into 32 digits, and a division by zero, are reported in a message instead of giving a wrong number. Every button has its keyboard keys, a tooltip and a name for screen readers, and the displays can be copied and pasted.</source>
        <extracomment>The program&apos;s description in software centres: a paragraph</extracomment>
        <translation>Un résultat qui ne tient pas en 32 chiffres et une division par zéro sont signalés par un message au lieu de donner un nombre faux. Chaque bouton a ses touches de clavier, une infobulle et un nom pour les lecteurs d’écran, et les affichages peuvent être copiés et collés.</translation>
    </message>
</context>
<context>
    <name>pennaru::NoteBalloon</name>
    <message>
        <source>Pennaru counts in whole numbers of up to 32 digits</source>
        <translation>Pennaru compte en nombres entiers jusqu’à 32 chiffres</translation>
    </message>
    <message>
        <source>Pennaru counts like an adding machine: 100 + 7 - gives +93. Press F1 for help.</source>
        <translation>Pennaru compte comme une machine à additionner&#xa0;: 100 + 7 - donne +93. F1 ouvre l’aide.</translation>
    </message>
    <message>
        <source>Memory and tape are no longer kept, and the kept copy was deleted. Check &quot;Keep Memory and tape&quot; again to keep them.</source>
        <translation>Memory et la bande ne sont plus conservés, et la copie conservée a été supprimée. Cochez de nouveau «&#xa0;Conserver Memory et la bande&#xa0;» pour les conserver.</translation>
    </message>
</context>
<context>
    <name>pennaru::OrderHint</name>
    <message>
        <source>Pennaru counts like an adding machine: for %1 %2 %3, type %1 + %3 %2. Accum now holds %4; press C to start again.</source>
        <translation>Pennaru compte comme une machine à additionner&#xa0;: pour %1 %2 %3, tapez %1 + %3 %2. Accum contient maintenant %4&#xa0;; appuyez sur C pour recommencer.</translation>
    </message>
    <message>
        <source>Order hints</source>
        <translation>Conseils sur l’ordre de saisie</translation>
    </message>
    <message>
        <source>Says how to type a calculation the adding-machine way when the keys show the pocket-calculator order</source>
        <translation>Indique comment taper un calcul dans l’ordre d’une machine à additionner quand les touches suivent celui d’une calculatrice de poche</translation>
    </message>
</context>
<context>
    <name>pennaru::PlatformFailure</name>
    <message>
        <source>pennaru: cannot start the window system: the Qt platform plugin &quot;%1&quot; could not be loaded: %2</source>
        <translation>pennaru&#xa0;: impossible de démarrer le système de fenêtres&#xa0;: le greffon de plateforme Qt «&#xa0;%1&#xa0;» n’a pas pu être chargé&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not installed</source>
        <translation>il n’est pas installé</translation>
    </message>
    <message>
        <source>it is not installed (installed: %1)</source>
        <translation>il n’est pas installé (installés&#xa0;: %1)</translation>
    </message>
    <message>
        <source>pennaru: cannot start the window system: %1</source>
        <translation>pennaru&#xa0;: impossible de démarrer le système de fenêtres&#xa0;: %1</translation>
    </message>
    <message>
        <source>pennaru: cannot connect to the window system: no display can be reached</source>
        <translation>pennaru&#xa0;: impossible de se connecter au système de fenêtres&#xa0;: aucun écran n’est accessible</translation>
    </message>
</context>
<context>
    <name>pennaru::RefusalText</name>
    <message>
        <source>a blank</source>
        <translation>une espace</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>Le presse-papiers est vide.</translation>
    </message>
    <message>
        <source>It holds a decimal point; Pennaru counts in whole numbers.</source>
        <translation>Il contient un point décimal&#xa0;; Pennaru compte en nombres entiers.</translation>
    </message>
    <message>
        <source>It holds a decimal comma; Pennaru counts in whole numbers.</source>
        <translation>Il contient une virgule décimale&#xa0;; Pennaru compte en nombres entiers.</translation>
    </message>
    <message>
        <source>It holds a sign but no digits.</source>
        <translation>Il contient un signe mais aucun chiffre.</translation>
    </message>
    <message>
        <source>It holds %1, which is not a digit.</source>
        <translation>Il contient %1, qui n’est pas un chiffre.</translation>
    </message>
    <message>
        <source>It holds more than 32 digits.</source>
        <translation>Il contient plus de 32 chiffres.</translation>
    </message>
    <message>
        <source>Its digits are not grouped in threes with one kind of separator.</source>
        <translation>Ses chiffres ne sont pas groupés par trois avec un seul type de séparateur.</translation>
    </message>
    <message>
        <source>Entry is full (32 digits): press CE or Del</source>
        <translation>Entry est plein (32 chiffres)&#xa0;: appuyez sur CE ou Del</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A character of the clipboard in quotation marks, after &quot;It holds&quot;: &quot;a&quot;. Use the language&apos;s own marks.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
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
        <translation>Memory&#xa0;: M+ y ajoute Accum, M- en soustrait Accum, MR le copie dans Entry, MC l’efface</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Accumulateur</translation>
    </message>
    <message>
        <source>Accum: the left operand and the result of the arithmetic and shift keys; Ctrl+C copies it when nothing is selected</source>
        <translation>Accum&#xa0;: l’opérande de gauche et le résultat des touches de calcul et de décalage&#xa0;; Ctrl+C le copie quand rien n’est sélectionné</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Entry: the number keyed in, the right operand of the arithmetic keys and the n of the shift keys; Ctrl+V pastes a number into it</source>
        <translation>Entry&#xa0;: le nombre saisi, l’opérande de droite des touches de calcul et le n des touches de décalage&#xa0;; Ctrl+V y colle un nombre</translation>
    </message>
</context>
<context>
    <name>pennaru::Settings</name>
    <message>
        <source>the settings file %1 is not a regular file; moved to %2; using the default settings</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file, %2 where it was moved</extracomment>
        <translation>le fichier de réglages %1 n’est pas un fichier ordinaire&#xa0;; déplacé vers %2&#xa0;; réglages par défaut utilisés</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file and cannot be moved aside; using the default settings, which are not saved</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file</extracomment>
        <translation>le fichier de réglages %1 n’est pas un fichier ordinaire et ne peut pas être mis de côté&#xa0;; réglages par défaut utilisés, sans être enregistrés</translation>
    </message>
    <message>
        <source>%1: [%2] %3=%4 is not true or false; taken as %5</source>
        <extracomment>After &quot;pennaru: &quot; on stderr: the settings file (%1), the group (%2), the key (%3) and its value (%4) as the file has them. &quot;true&quot; and &quot;false&quot; are what the file takes, and %5 is one of them: keep them as they are.</extracomment>
        <translation>%1&#xa0;: [%2] %3=%4 n’est ni true ni false&#xa0;; pris comme %5</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read; moved to %2; using the default settings</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file, %2 where it was moved</extracomment>
        <translation>le fichier de réglages %1 n’a pas pu être lu&#xa0;; déplacé vers %2&#xa0;; réglages par défaut utilisés</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read and cannot be moved aside; using the default settings, which are not saved</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file</extracomment>
        <translation>le fichier de réglages %1 n’a pas pu être lu et ne peut pas être mis de côté&#xa0;; réglages par défaut utilisés, sans être enregistrés</translation>
    </message>
</context>
<context>
    <name>pennaru::SettingsItems</name>
    <message>
        <source>Group digits</source>
        <translation>Grouper les chiffres</translation>
    </message>
    <message>
        <source>Shows the numbers of the displays and the tape in groups of three digits</source>
        <translation>Affiche les nombres des affichages et de la bande par groupes de trois chiffres</translation>
    </message>
    <message>
        <source>Keep Memory and tape</source>
        <translation>Conser&amp;ver Memory et la bande</translation>
    </message>
    <message>
        <source>Keeps Memory and the tape for the next start; turned off, forgets what was kept</source>
        <translation>Conserve Memory et la bande pour le prochain démarrage&#xa0;; désactivé, oublie ce qui était conservé</translation>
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
        <translation>moins %1</translation>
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
        <translation>%1 n’est pas un fichier ordinaire et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <extracomment>Why nothing is kept; %1 is the lock file, %2 the system&apos;s reason</extracomment>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 keeps changing</source>
        <extracomment>Why nothing is kept; %1 is the lock file</extracomment>
        <translation>%1 change sans cesse</translation>
    </message>
</context>
<context>
    <name>pennaru::StateStore</name>
    <message>
        <source>%1 could not be read and could not be moved aside to %2; it is left as it is</source>
        <extracomment>Why nothing is kept; %1 is the kept file, %2 where it was to be moved</extracomment>
        <translation>%1 n’a pas pu être lu ni mis de côté vers %2&#xa0;; il est laissé tel quel</translation>
    </message>
</context>
<context>
    <name>pennaru::Tape</name>
    <message>
        <source>Paste</source>
        <extracomment>The label of a pasted number&apos;s tape line, like a key&apos;s label after the number: one word, as the paste&apos;s menu item says it.</extracomment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>changed by a correction</source>
        <translation>modifié par une correction</translation>
    </message>
    <message>
        <source>was %1</source>
        <extracomment>%1 is the number the line held before it was corrected: &quot;+100&quot;</extracomment>
        <translation>était %1</translation>
    </message>
    <message>
        <source>%1 earlier lines are gone from the tape</source>
        <extracomment>%1 is the number of lines: &quot;1234&quot;</extracomment>
        <translation>%1 lignes plus anciennes ne sont plus sur la bande</translation>
    </message>
    <message>
        <source>not what its keys give: %1</source>
        <extracomment>A total line of an opened tape that its keys, run again, do not give</extracomment>
        <translation>pas ce que donnent ses touches&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pennaru::TapeWindow</name>
    <message>
        <source>Pennaru - Save Tape</source>
        <translation>Pennaru - Enregistrer la bande</translation>
    </message>
    <message>
        <source>Pennaru - Print Tape</source>
        <translation>Pennaru - Imprimer la bande</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>What each key did, newest line last: the number an operation used and its key, then the new total marked with a star (*M for Memory, *E for Entry), or the error message</source>
        <translation>Ce que chaque touche a fait, la ligne la plus récente en dernier&#xa0;: le nombre utilisé par une opération et sa touche, puis le nouveau total marqué d’une étoile (*M pour Memory, *E pour Entry), ou le message d’erreur</translation>
    </message>
    <message>
        <source>Empties the tape</source>
        <translation>Vide la bande</translation>
    </message>
    <message>
        <source>Writes the tape&apos;s lines to a text file</source>
        <translation>Écrit les lignes de la bande dans un fichier texte</translation>
    </message>
    <message>
        <source>Prints the tape, or writes it to a PDF file</source>
        <translation>Imprime la bande, ou l’écrit dans un fichier PDF</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1: %2</source>
        <translation>La bande n’a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The tape could not be printed: the printer cannot be reached</source>
        <translation>La bande n’a pas pu être imprimée&#xa0;: l’imprimante est inaccessible</translation>
    </message>
    <message>
        <source>The tape could not be printed to %1: the file cannot be written</source>
        <translation>La bande n’a pas pu être imprimée dans %1&#xa0;: le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Pennaru - Tape</source>
        <translation>Pennaru - Bande</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Vider la bande</translation>
    </message>
    <message>
        <source>Save tape as...</source>
        <translation>Enregistrer la bande sous...</translation>
    </message>
    <message>
        <source>Print tape...</source>
        <translation>Imprimer la bande...</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>Pennaru tape</source>
        <translation>Bande Pennaru</translation>
    </message>
    <message>
        <source>tape.txt</source>
        <extracomment>The file name the save dialog suggests for the tape: a word of the language for the tape, in small letters, with &quot;.txt&quot;</extracomment>
        <translation>bande.txt</translation>
    </message>
    <message>
        <source>tape.pdf</source>
        <extracomment>The file name the print dialog suggests where it prints to a PDF file: the same word as the text file&apos;s, with &quot;.pdf&quot;</extracomment>
        <translation>bande.pdf</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>The date and time in the header of each printed page, as QDateTime::toString reads it (dd day, MM month, yyyy year, HH:mm the time): write the language&apos;s usual order and marks</extracomment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>Gives the item line another number; every later line is worked out again</source>
        <translation>Donne une autre valeur à la ligne&#xa0;; chaque ligne suivante est recalculée</translation>
    </message>
    <message>
        <source>Takes the line&apos;s key off the tape; every later line is worked out again</source>
        <translation>Retire de la bande la touche de la ligne&#xa0;; chaque ligne suivante est recalculée</translation>
    </message>
    <message>
        <source>Puts a note on the line; no number changes</source>
        <translation>Ajoute une note à la ligne&#xa0;; aucun nombre ne change</translation>
    </message>
    <message>
        <source>Pennaru - Correct Number</source>
        <translation>Pennaru - Corriger le nombre</translation>
    </message>
    <message>
        <source>The number for this line, a whole number of at most 32 digits; every later line is worked out again:</source>
        <translation>Le nombre de cette ligne, un nombre entier d’au plus 32 chiffres&#xa0;; chaque ligne suivante est recalculée&#xa0;:</translation>
    </message>
    <message>
        <source>Pennaru - Note</source>
        <translation>Pennaru - Note</translation>
    </message>
    <message>
        <source>A note on this line (empty for none); no number changes:</source>
        <translation>Une note sur cette ligne (vide pour aucune)&#xa0;; aucun nombre ne change&#xa0;:</translation>
    </message>
    <message>
        <source>Correct number...</source>
        <translation>Corriger le nombre...</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Retirer de la bande</translation>
    </message>
    <message>
        <source>Note...</source>
        <translation>Note...</translation>
    </message>
    <message>
        <source>Tape saved to %1</source>
        <translation>Bande enregistrée dans %1</translation>
    </message>
</context>
<context>
    <name>pennaru::Template</name>
    <message>
        <source>Pennaru - BCD Class Demo</source>
        <translation>Pennaru - Démo de la classe BCD</translation>
    </message>
</context>
<context>
    <name>pennaru::WindowMenus</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;About Pennaru</source>
        <translation>À &amp;propos de Pennaru</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>About Pennaru</source>
        <translation>À propos de Pennaru</translation>
    </message>
    <message>
        <source>%1 (off: %2)</source>
        <extracomment>A settings item that cannot be turned on, and why: &quot;Keep Memory and tape (off: another Pennaru keeps them)&quot;</extracomment>
        <translation>%1 (désactivé&#xa0;: %2)</translation>
    </message>
</context>
</TS>
