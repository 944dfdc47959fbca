<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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

Una calculadora de escritorio para números enteros exactos de hasta 32 dígitos, que cuenta como una sumadora.

Aritmética de la biblioteca de decimal empaquetado pennaru::BCD %2, ventana de Qt %3.

F1 abre la ayuda.

Licencia: MIT</translation>
    </message>
</context>
<context>
    <name>pennaru::CalculatorDialog</name>
    <message>
        <source>Could Not Register Class</source>
        <translation>No se pudo registrar la clase</translation>
    </message>
</context>
<context>
    <name>pennaru::CommandHelp</name>
    <message>
        <source>Keys: %1</source>
        <extracomment>Before the keyboard keys of a button: &quot;Keys: Enter, Return or =&quot;</extracomment>
        <translation>Teclas: %1</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>Before the one keyboard key of a button: &quot;Key: +&quot;</extracomment>
        <translation>Tecla: %1</translation>
    </message>
</context>
<context>
    <name>pennaru::CommandLine</name>
    <message>
        <source>Prints how to start the program and its options, and exits.</source>
        <translation>Muestra cómo iniciar el programa y sus opciones, y termina.</translation>
    </message>
    <message>
        <source>Prints the program&apos;s name and version, and exits.</source>
        <translation>Muestra el nombre y la versión del programa, y termina.</translation>
    </message>
    <message>
        <source>pennaru [OPTION]</source>
        <extracomment>The command line&apos;s form; OPTION is what the user types in its place</extracomment>
        <translation>pennaru [OPCIÓN]</translation>
    </message>
    <message>
        <source>Opens the Pennaru calculator, for exact whole numbers of up to 32 decimal digits. Press F1 there for help.</source>
        <translation>Abre la calculadora Pennaru, para números enteros exactos de hasta 32 dígitos. Allí, F1 abre la ayuda.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help&apos;s first line; %1 is how the program is started, &quot;pennaru [OPTION]&quot;</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help&apos;s heading of the list of options</extracomment>
        <translation>Opciones:</translation>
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
        <translation>pennaru: opción desconocida «%1» (pennaru --help muestra las opciones)</translation>
    </message>
    <message>
        <source>pennaru: %1 (pennaru --help lists the options)</source>
        <extracomment>%1 is Qt&apos;s own reason, &quot;Unexpected value after &apos;--help&apos;&quot;, as Qt says it</extracomment>
        <translation>pennaru: %1 (pennaru --help muestra las opciones)</translation>
    </message>
    <message>
        <source>pennaru: unexpected argument &apos;%1&apos; (pennaru --help lists the options)</source>
        <translation>pennaru: argumento inesperado «%1» (pennaru --help muestra las opciones)</translation>
    </message>
</context>
<context>
    <name>pennaru::Commands</name>
    <message>
        <source>Appends the digit %1 to Entry, or starts a new number after an operation</source>
        <translation>Añade el dígito %1 al final de Entry, o empieza un número nuevo tras una operación</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Adds Entry to Accum</source>
        <translation>Suma Entry a Accum</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Subtracts Entry from Accum</source>
        <translation>Resta Entry de Accum</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Multiplies Accum by Entry</source>
        <translation>Multiplica Accum por Entry</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Divides Accum by Entry, dropping the remainder</source>
        <translation>Divide Accum entre Entry y descarta el resto</translation>
    </message>
    <message>
        <source>Accumulate</source>
        <translation>Acumular</translation>
    </message>
    <message>
        <source>Adds Entry to Accum and clears Entry</source>
        <translation>Suma Entry a Accum y borra Entry</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>Changes the sign of Entry</source>
        <translation>Cambia el signo de Entry</translation>
    </message>
    <message>
        <source>Delete digit</source>
        <translation>Borrar dígito</translation>
    </message>
    <message>
        <source>Deletes the last digit of Entry</source>
        <translation>Borra el último dígito de Entry</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Borrar Entry</translation>
    </message>
    <message>
        <source>Clears Entry</source>
        <translation>Borra Entry</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clears Entry and Accum; Memory stays</source>
        <translation>Borra Entry y Accum; Memory no cambia</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Memory más</translation>
    </message>
    <message>
        <source>Adds Accum to Memory</source>
        <translation>Suma Accum a Memory</translation>
    </message>
    <message>
        <source>Memory minus</source>
        <translation>Memory menos</translation>
    </message>
    <message>
        <source>Subtracts Accum from Memory</source>
        <translation>Resta Accum de Memory</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar Memory</translation>
    </message>
    <message>
        <source>Copies Memory into Entry</source>
        <translation>Copia Memory en Entry</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Borrar Memory</translation>
    </message>
    <message>
        <source>Clears Memory</source>
        <translation>Borra Memory</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Shifts Accum left by the number in Entry (n digits), appending n zeros</source>
        <translation>Desplaza Accum a la izquierda según el número de Entry (n dígitos) y añade n ceros</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
    <message>
        <source>Shifts Accum right by the number in Entry (n digits), dropping the digits shifted out</source>
        <translation>Desplaza Accum a la derecha según el número de Entry (n dígitos) y descarta los dígitos que salen</translation>
    </message>
    <message>
        <source>Shift right, rounded</source>
        <translation>Desplazar a la derecha, redondeado</translation>
    </message>
    <message>
        <source>Shifts Accum right by the number in Entry (n digits), rounded: dropped digits of half or more round the last kept digit away from zero</source>
        <translation>Desplaza Accum a la derecha según el número de Entry (n dígitos), redondeando: si los dígitos descartados valen la mitad o más, el último dígito conservado se redondea alejándose de cero</translation>
    </message>
    <message>
        <source>Shift right, coupled</source>
        <translation>Desplazar a la derecha, acoplado</translation>
    </message>
    <message>
        <source>Shifts Accum right by the number in Entry (n digits); coupled: the digits shifted out go to Entry</source>
        <translation>Desplaza Accum a la derecha según el número de Entry (n dígitos); acoplado: los dígitos que salen pasan a Entry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ends the calculator</source>
        <translation>Cierra la calculadora</translation>
    </message>
    <message>
        <source>Show tape</source>
        <translation>Ver cinta</translation>
    </message>
    <message>
        <source>Opens or closes the tape beside the calculator: what each key did</source>
        <translation>Abre o cierra la cinta junto a la calculadora: lo que hizo cada tecla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Opens the help: how the calculator counts, its keys, registers and messages</source>
        <translation>Abre la ayuda: cómo cuenta la calculadora, sus teclas, registros y mensajes</translation>
    </message>
    <message>
        <source>Decimal point, %</source>
        <translation>Coma decimal, %</translation>
    </message>
    <message>
        <source>Decimal point or percent</source>
        <translation>Coma decimal o por ciento</translation>
    </message>
    <message>
        <source>Not available: rings the tone and notes that Pennaru counts in whole numbers of up to 32 digits</source>
        <translation>No disponible: suena el tono y avisa de que Pennaru cuenta con números enteros de hasta 32 dígitos</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Opens the window&apos;s menu: the tape, saving and printing it, the settings, copy and paste, help</source>
        <translation>Abre el menú de la ventana: la cinta, guardarla e imprimirla, la configuración, copiar y pegar, la ayuda</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Takes back the last key, paste, correction or clearing of the tape: the registers and the tape as they were before it</source>
        <translation>Deshace la última tecla, pegado, corrección o vaciado de la cinta: los registros y la cinta como estaban antes</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Does again what Undo took back</source>
        <translation>Vuelve a hacer lo que Deshacer deshizo</translation>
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
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Calculate exactly with integers of up to 32 decimal digits</source>
        <extracomment>The menu entry&apos;s tooltip</extracomment>
        <translation>Cálculo exacto con números enteros de hasta 32 dígitos</translation>
    </message>
    <message>
        <source>calculator;arithmetic;decimal;BCD;packed decimal;</source>
        <extracomment>Search words for the desktop&apos;s menu: each ends with a semicolon, the last too</extracomment>
        <translation>calculadora;aritmética;decimal;BCD;decimal empaquetado;</translation>
    </message>
</context>
<context>
    <name>pennaru::FailedValue</name>
    <message>
        <source>Not a correct value: the last operation on this register failed. Clear it or give it a new value.</source>
        <translation>Valor incorrecto: la última operación con este registro ha fallado. Bórrelo o dele un valor nuevo.</translation>
    </message>
    <message>
        <source>Entry holds 0, and no number can be divided by 0. Accum keeps its value, marked as no quotient; key another number and press / again.</source>
        <translation>Entry contiene 0, y ningún número se puede dividir entre 0. Accum conserva su valor, marcado como que no es un cociente; teclee otro número y vuelva a pulsar /.</translation>
    </message>
    <message>
        <source>The product needs more than 32 digits. Accum keeps its earlier value, marked as no product; press C to start again.</source>
        <translation>El producto necesita más de 32 dígitos. Accum conserva su valor anterior, marcado como que no es un producto; pulse C para empezar de nuevo.</translation>
    </message>
    <message>
        <source>The result needs more than 32 digits, so the register it went to now holds a wrong value, marked in its display. Press C to clear Accum, or MC to clear Memory.</source>
        <translation>El resultado necesita más de 32 dígitos, así que el registro al que fue contiene ahora un valor erróneo, marcado en su visor. Pulse C para borrar Accum, o MC para borrar Memory.</translation>
    </message>
    <message>
        <source>Entry holds the number of digits to shift, and it is more than 32. Nothing changed; key a number from 0 to 32 into Entry.</source>
        <translation>Entry contiene el número de dígitos que desplazar, y es mayor que 32. No ha cambiado nada; teclee en Entry un número de 0 a 32.</translation>
    </message>
    <message>
        <source>Shifting Accum left by the number in Entry would give more than 32 digits. Nothing changed; key a smaller number into Entry.</source>
        <translation>Desplazar Accum a la izquierda según el número de Entry daría más de 32 dígitos. No ha cambiado nada; teclee un número menor en Entry.</translation>
    </message>
    <message>
        <source>The shift failed, and the register it worked on holds a wrong value, marked in its display. Press C to start again.</source>
        <translation>El desplazamiento ha fallado, y el registro desplazado contiene un valor erróneo, marcado en su visor. Pulse C para empezar de nuevo.</translation>
    </message>
    <message>
        <source>not a correct value</source>
        <translation>valor incorrecto</translation>
    </message>
</context>
<context>
    <name>pennaru::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Pennaru - Help</source>
        <translation>Pennaru - Ayuda</translation>
    </message>
</context>
<context>
    <name>pennaru::Keeper</name>
    <message>
        <source>pennaru: cannot keep anything between runs: %1 cannot be written</source>
        <translation>pennaru: no se puede conservar nada entre ejecuciones: no se puede escribir en %1</translation>
    </message>
    <message>
        <source>pennaru: the kept Memory and tape could not be read; moved to %1; starting afresh</source>
        <translation>pennaru: no se pudieron leer Memory y la cinta conservados; movidos a %1; se empieza de nuevo</translation>
    </message>
    <message>
        <source>pennaru: the kept Memory and tape in %1 could not be read; starting afresh</source>
        <translation>pennaru: no se pudieron leer Memory y la cinta conservados en %1; se empieza de nuevo</translation>
    </message>
    <message>
        <source>Kept Memory and tape could not be read (%1); starting afresh</source>
        <translation>No se pudieron leer Memory y la cinta conservados (%1); se empieza de nuevo</translation>
    </message>
    <message>
        <source>pennaru: cannot keep Memory and the tape: %1 cannot be written</source>
        <translation>pennaru: no se pueden conservar Memory y la cinta: no se puede escribir en %1</translation>
    </message>
    <message>
        <source>pennaru: cannot forget the kept Memory and tape: %1 cannot be removed</source>
        <translation>pennaru: no se pueden descartar Memory y la cinta conservados: no se puede borrar %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Why nothing is kept; %1 is a folder</extracomment>
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <source>pennaru: cannot keep anything between runs: %1</source>
        <extracomment>%1 is why, as the menu says it: &quot;another Pennaru keeps them&quot;</extracomment>
        <translation>pennaru: no se puede conservar nada entre ejecuciones: %1</translation>
    </message>
    <message>
        <source>Memory and tape are not kept in this run: %1</source>
        <extracomment>The note under Entry; %1 is why: &quot;another Pennaru keeps them&quot;</extracomment>
        <translation>Memory y la cinta no se conservan en esta ejecución: %1</translation>
    </message>
    <message>
        <source>%1 could not be moved aside</source>
        <translation>no se pudo apartar %1</translation>
    </message>
    <message>
        <source>another Pennaru keeps them</source>
        <translation>otro Pennaru los conserva</translation>
    </message>
    <message>
        <source>The settings could not be read. The file was set aside as %1; this run uses the default settings.</source>
        <extracomment>The window&apos;s notice at start; %1 is where the unreadable settings file now lies</extracomment>
        <translation>No se pudo leer la configuración. El archivo se apartó como %1; esta ejecución usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The kept Memory and tape could not be read. The file was set aside as %1; this run starts afresh and keeps as usual.</source>
        <extracomment>The window&apos;s notice at start; %1 is where the unreadable file now lies</extracomment>
        <translation>No se pudieron leer Memory y la cinta conservados. El archivo se apartó como %1; esta ejecución empieza de nuevo y conserva como siempre.</translation>
    </message>
    <message>
        <source>Memory and tape are not kept now: %1 cannot be written (is the disk full?). Pennaru keeps trying; what the window shows stays until it ends.</source>
        <extracomment>The lasting mark while saves fail; %1 is the kept file</extracomment>
        <translation>Memory y la cinta no se conservan ahora: no se puede escribir en %1 (¿está lleno el disco?). Pennaru sigue intentándolo; lo que muestra la ventana sigue ahí hasta que se cierre.</translation>
    </message>
    <message>
        <source>pennaru: Memory and the tape are kept again in %1</source>
        <translation>pennaru: Memory y la cinta vuelven a conservarse en %1</translation>
    </message>
    <message>
        <source>This is a second Pennaru window: its Memory and tape are not kept. The kept Memory cannot be shown: %1 cannot be read.</source>
        <translation>Esta es una segunda ventana de Pennaru: su Memory y su cinta no se conservan. No se puede mostrar el Memory conservado: no se puede leer %1.</translation>
    </message>
    <message>
        <source>This is a second Pennaru window: its Memory and tape are not kept. The first window keeps Memory %1.</source>
        <translation>Esta es una segunda ventana de Pennaru: su Memory y su cinta no se conservan. La primera ventana conserva Memory %1.</translation>
    </message>
    <message>
        <source>Memory %1 and the tape could not be kept: %2 cannot be written. Make room on the disk and try again, or they are lost.</source>
        <translation>No se pudieron conservar Memory %1 y la cinta: no se puede escribir en %2. Libere espacio en el disco y vuelva a intentarlo, o se perderán.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>End without keeping</source>
        <translation>Salir sin conservar</translation>
    </message>
    <message>
        <source>pennaru: Memory and the tape were not kept: %1 cannot be written</source>
        <translation>pennaru: Memory y la cinta no se conservaron: no se puede escribir en %1</translation>
    </message>
    <message>
        <source>The other Pennaru window has ended. Keep this window&apos;s Memory %1 and tape for the next start, in place of the kept Memory %2 and tape?</source>
        <extracomment>%1 is this window&apos;s Memory, %2 the Memory kept by the window that has ended</extracomment>
        <translation>La otra ventana de Pennaru se ha cerrado. ¿Conservar Memory %1 y la cinta de esta ventana para el próximo inicio, en lugar de Memory %2 y la cinta conservados?</translation>
    </message>
    <message>
        <source>Memory %1 and the tape of this run were not kept, but now they can be. Keep them for the next start?</source>
        <extracomment>%1 is this window&apos;s Memory</extracomment>
        <translation>Memory %1 y la cinta de esta ejecución no se conservaron, pero ahora es posible. ¿Conservarlos para el próximo inicio?</translation>
    </message>
    <message>
        <source>Pennaru was ended before it could ask whether to keep them</source>
        <translation>Pennaru terminó antes de poder preguntar si conservarlos</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Don&apos;t keep</source>
        <translation>No conservar</translation>
    </message>
    <message>
        <source>Memory %1 and the tape of this window are not kept: %2. They are lost when this window ends.</source>
        <extracomment>%1 is Memory, %2 why: &quot;another Pennaru keeps them&quot;</extracomment>
        <translation>Memory %1 y la cinta de esta ventana no se conservan: %2. Se perderán al cerrar esta ventana.</translation>
    </message>
</context>
<context>
    <name>pennaru::KeepingMark</name>
    <message>
        <source>Not kept</source>
        <extracomment>The lasting mark&apos;s word while Memory and the tape are not kept</extracomment>
        <translation>No conservado</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Apartado</translation>
    </message>
</context>
<context>
    <name>pennaru::KeyBindings</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a button&apos;s keys: &quot;Enter, Return or =&quot;</extracomment>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>pennaru::KeyTable</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The first and the last of the digit keys in the guide&apos;s key table: &quot;`0` to `9`&quot;</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Button</source>
        <extracomment>The key table&apos;s heading in the user guide</extracomment>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The key table&apos;s heading in the user guide</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The key table&apos;s heading in the user guide</extracomment>
        <translation>Qué hace</translation>
    </message>
</context>
<context>
    <name>pennaru::Keys</name>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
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
        <translation>Pennaru - Mensajes de error y acción</translation>
    </message>
</context>
<context>
    <name>pennaru::Messages</name>
    <message>
        <source>Divide by zero error </source>
        <translation>Error de división por cero</translation>
    </message>
    <message>
        <source>Multiply overflow error</source>
        <translation>Error de desbordamiento en la multiplicación</translation>
    </message>
    <message>
        <source>non-zero condition code from BCD Adder</source>
        <translation>Código de condición distinto de cero del BCD Adder</translation>
    </message>
    <message>
        <source>Shift Amount in Entry Register is &gt; 32</source>
        <translation>El desplazamiento en el registro Entry es &gt; 32</translation>
    </message>
    <message>
        <source>Shft Amt + Sig Digits is &gt; 32</source>
        <translation>Desplazamiento + dígitos significativos es &gt; 32</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift right</source>
        <translation>Código de condición distinto de cero al desplazar a la derecha</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift right, round</source>
        <translation>Código de condición distinto de cero al desplazar a la derecha con redondeo</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift right coupled</source>
        <translation>Código de condición distinto de cero al desplazar a la derecha acoplado</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on shift left</source>
        <translation>Código de condición distinto de cero al desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Non-zero condcode returned on delete/shift right</source>
        <translation>Código de condición distinto de cero al borrar/desplazar a la derecha</translation>
    </message>
    <message>
        <source>Clipboard does not hold a whole number of at most 32 digits</source>
        <translation>El portapapeles no contiene un número entero de 32 dígitos como máximo</translation>
    </message>
</context>
<context>
    <name>pennaru::Metainfo</name>
    <message>
        <source>Calculate exactly with integers of up to 32 decimal digits</source>
        <extracomment>The program&apos;s description in software centres: a summary of one line</extracomment>
        <translation>Cálculo exacto con números enteros de hasta 32 dígitos</translation>
    </message>
    <message>
        <source>Pennaru is a desktop calculator for whole numbers of up to 32 decimal digits, worked out exactly in packed decimal form. It keeps three registers, Memory, Accum and Entry, and offers the four arithmetic operations, memory keys, and digit shifts to the left and to the right, plain, rounded or with the shifted-out digits kept.</source>
        <extracomment>The program&apos;s description in software centres: a paragraph</extracomment>
        <translation>Pennaru es una calculadora de escritorio para números enteros de hasta 32 dígitos, calculados con exactitud en forma decimal empaquetada. Tiene tres registros, Memory, Accum y Entry, y ofrece las cuatro operaciones aritméticas, teclas de memoria y desplazamientos de dígitos a la izquierda y a la derecha: simples, redondeados o conservando los dígitos que salen.</translation>
    </message>
    <message>
        <source>A result that does not fit into 32 digits, and a division by zero, are reported in a message instead of giving a wrong number. Every button has its keyboard keys, a tooltip and a name for screen readers, and the displays can be copied and pasted.</source>
        <extracomment>The program&apos;s description in software centres: a paragraph</extracomment>
        <translation>Un resultado que no cabe en 32 dígitos y una división por cero se indican con un mensaje en lugar de dar un número erróneo. Cada botón tiene sus teclas, un texto de ayuda y un nombre para los lectores de pantalla, y los visores se pueden copiar y pegar.</translation>
    </message>
</context>
<context>
    <name>pennaru::NoteBalloon</name>
    <message>
        <source>Pennaru counts in whole numbers of up to 32 digits</source>
        <translation>Pennaru cuenta con números enteros de hasta 32 dígitos</translation>
    </message>
    <message>
        <source>Pennaru counts like an adding machine: 100 + 7 - gives +93. Press F1 for help.</source>
        <translation>Pennaru cuenta como una sumadora: 100 + 7 - da +93. F1 abre la ayuda.</translation>
    </message>
    <message>
        <source>Memory and tape are no longer kept, and the kept copy was deleted. Check &quot;Keep Memory and tape&quot; again to keep them.</source>
        <translation>Memory y la cinta ya no se conservan, y la copia conservada se ha borrado. Vuelva a marcar «Conservar Memory y la cinta» para conservarlos.</translation>
    </message>
</context>
<context>
    <name>pennaru::OrderHint</name>
    <message>
        <source>Pennaru counts like an adding machine: for %1 %2 %3, type %1 + %3 %2. Accum now holds %4; press C to start again.</source>
        <translation>Pennaru cuenta como una sumadora: para %1 %2 %3, teclee %1 + %3 %2. Accum contiene ahora %4; pulse C para empezar de nuevo.</translation>
    </message>
    <message>
        <source>Order hints</source>
        <translation>Avisos sobre el orden</translation>
    </message>
    <message>
        <source>Says how to type a calculation the adding-machine way when the keys show the pocket-calculator order</source>
        <translation>Indica cómo teclear un cálculo en el orden de una sumadora cuando las teclas siguen el de una calculadora de bolsillo</translation>
    </message>
</context>
<context>
    <name>pennaru::PlatformFailure</name>
    <message>
        <source>pennaru: cannot start the window system: the Qt platform plugin &quot;%1&quot; could not be loaded: %2</source>
        <translation>pennaru: no se puede iniciar el sistema de ventanas: no se pudo cargar el complemento de plataforma de Qt «%1»: %2</translation>
    </message>
    <message>
        <source>it is not installed</source>
        <translation>no está instalado</translation>
    </message>
    <message>
        <source>it is not installed (installed: %1)</source>
        <translation>no está instalado (instalados: %1)</translation>
    </message>
    <message>
        <source>pennaru: cannot start the window system: %1</source>
        <translation>pennaru: no se puede iniciar el sistema de ventanas: %1</translation>
    </message>
    <message>
        <source>pennaru: cannot connect to the window system: no display can be reached</source>
        <translation>pennaru: no se puede conectar con el sistema de ventanas: no se puede acceder a ninguna pantalla</translation>
    </message>
</context>
<context>
    <name>pennaru::RefusalText</name>
    <message>
        <source>a blank</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>El portapapeles está vacío.</translation>
    </message>
    <message>
        <source>It holds a decimal point; Pennaru counts in whole numbers.</source>
        <translation>Contiene un punto decimal; Pennaru cuenta con números enteros.</translation>
    </message>
    <message>
        <source>It holds a decimal comma; Pennaru counts in whole numbers.</source>
        <translation>Contiene una coma decimal; Pennaru cuenta con números enteros.</translation>
    </message>
    <message>
        <source>It holds a sign but no digits.</source>
        <translation>Contiene un signo pero ningún dígito.</translation>
    </message>
    <message>
        <source>It holds %1, which is not a digit.</source>
        <translation>Contiene %1, que no es un dígito.</translation>
    </message>
    <message>
        <source>It holds more than 32 digits.</source>
        <translation>Contiene más de 32 dígitos.</translation>
    </message>
    <message>
        <source>Its digits are not grouped in threes with one kind of separator.</source>
        <translation>Sus dígitos no están agrupados de tres en tres con un solo tipo de separador.</translation>
    </message>
    <message>
        <source>Entry is full (32 digits): press CE or Del</source>
        <translation>Entry está lleno (32 dígitos): pulse CE o Del</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A character of the clipboard in quotation marks, after &quot;It holds&quot;: &quot;a&quot;. Use the language&apos;s own marks.</extracomment>
        <translation>«%1»</translation>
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
        <translation>Memory: M+ le suma Accum, M- le resta Accum, MR lo copia en Entry, MC lo borra</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Acumulador</translation>
    </message>
    <message>
        <source>Accum: the left operand and the result of the arithmetic and shift keys; Ctrl+C copies it when nothing is selected</source>
        <translation>Accum: el operando izquierdo y el resultado de las teclas aritméticas y de desplazamiento; Control+C lo copia cuando no hay nada seleccionado</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Entry: the number keyed in, the right operand of the arithmetic keys and the n of the shift keys; Ctrl+V pastes a number into it</source>
        <translation>Entry: el número tecleado, el operando derecho de las teclas aritméticas y la n de las teclas de desplazamiento; Control+V pega un número en él</translation>
    </message>
</context>
<context>
    <name>pennaru::Settings</name>
    <message>
        <source>the settings file %1 is not a regular file; moved to %2; using the default settings</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file, %2 where it was moved</extracomment>
        <translation>el archivo de configuración %1 no es un archivo normal; movido a %2; se usa la configuración predeterminada</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file and cannot be moved aside; using the default settings, which are not saved</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file</extracomment>
        <translation>el archivo de configuración %1 no es un archivo normal y no se puede apartar; se usa la configuración predeterminada, que no se guarda</translation>
    </message>
    <message>
        <source>%1: [%2] %3=%4 is not true or false; taken as %5</source>
        <extracomment>After &quot;pennaru: &quot; on stderr: the settings file (%1), the group (%2), the key (%3) and its value (%4) as the file has them. &quot;true&quot; and &quot;false&quot; are what the file takes, and %5 is one of them: keep them as they are.</extracomment>
        <translation>%1: [%2] %3=%4 no es true ni false; se toma como %5</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read; moved to %2; using the default settings</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file, %2 where it was moved</extracomment>
        <translation>no se pudo leer el archivo de configuración %1; movido a %2; se usa la configuración predeterminada</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read and cannot be moved aside; using the default settings, which are not saved</source>
        <extracomment>After &quot;pennaru: &quot; on stderr; %1 is the settings file</extracomment>
        <translation>no se pudo leer el archivo de configuración %1 y no se puede apartar; se usa la configuración predeterminada, que no se guarda</translation>
    </message>
</context>
<context>
    <name>pennaru::SettingsItems</name>
    <message>
        <source>Group digits</source>
        <translation>A&amp;grupar dígitos</translation>
    </message>
    <message>
        <source>Shows the numbers of the displays and the tape in groups of three digits</source>
        <translation>Muestra los números de los visores y de la cinta en grupos de tres dígitos</translation>
    </message>
    <message>
        <source>Keep Memory and tape</source>
        <translation>Conservar Memory y la cinta</translation>
    </message>
    <message>
        <source>Keeps Memory and the tape for the next start; turned off, forgets what was kept</source>
        <translation>Conserva Memory y la cinta para el próximo inicio; desactivado, descarta lo conservado</translation>
    </message>
</context>
<context>
    <name>pennaru::SpokenText</name>
    <message>
        <source>plus %1</source>
        <extracomment>A register&apos;s positive value, said by a screen reader: &quot;plus 123&quot;</extracomment>
        <translation>más %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A register&apos;s negative value, said by a screen reader: &quot;minus 5&quot;</extracomment>
        <translation>menos %1</translation>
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
        <translation>%1 no es un archivo normal y no se puede apartar</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <extracomment>Why nothing is kept; %1 is the lock file, %2 the system&apos;s reason</extracomment>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 keeps changing</source>
        <extracomment>Why nothing is kept; %1 is the lock file</extracomment>
        <translation>%1 cambia sin cesar</translation>
    </message>
</context>
<context>
    <name>pennaru::StateStore</name>
    <message>
        <source>%1 could not be read and could not be moved aside to %2; it is left as it is</source>
        <extracomment>Why nothing is kept; %1 is the kept file, %2 where it was to be moved</extracomment>
        <translation>no se pudo leer %1 ni apartarlo a %2; se deja como está</translation>
    </message>
</context>
<context>
    <name>pennaru::Tape</name>
    <message>
        <source>Paste</source>
        <extracomment>The label of a pasted number&apos;s tape line, like a key&apos;s label after the number: one word, as the paste&apos;s menu item says it.</extracomment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>changed by a correction</source>
        <translation>cambiado por una corrección</translation>
    </message>
    <message>
        <source>was %1</source>
        <extracomment>%1 is the number the line held before it was corrected: &quot;+100&quot;</extracomment>
        <translation>antes %1</translation>
    </message>
    <message>
        <source>%1 earlier lines are gone from the tape</source>
        <extracomment>%1 is the number of lines: &quot;1234&quot;</extracomment>
        <translation>%1 líneas anteriores ya no están en la cinta</translation>
    </message>
    <message>
        <source>not what its keys give: %1</source>
        <extracomment>A total line of an opened tape that its keys, run again, do not give</extracomment>
        <translation>no es lo que dan sus teclas: %1</translation>
    </message>
</context>
<context>
    <name>pennaru::TapeWindow</name>
    <message>
        <source>Pennaru - Save Tape</source>
        <translation>Pennaru - Guardar cinta</translation>
    </message>
    <message>
        <source>Pennaru - Print Tape</source>
        <translation>Pennaru - Imprimir cinta</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>What each key did, newest line last: the number an operation used and its key, then the new total marked with a star (*M for Memory, *E for Entry), or the error message</source>
        <translation>Lo que hizo cada tecla, la línea más reciente al final: el número que usó una operación y su tecla, luego el nuevo total marcado con una estrella (*M para Memory, *E para Entry), o el mensaje de error</translation>
    </message>
    <message>
        <source>Empties the tape</source>
        <translation>Vacía la cinta</translation>
    </message>
    <message>
        <source>Writes the tape&apos;s lines to a text file</source>
        <translation>Escribe las líneas de la cinta en un archivo de texto</translation>
    </message>
    <message>
        <source>Prints the tape, or writes it to a PDF file</source>
        <translation>Imprime la cinta, o la escribe en un archivo PDF</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1: %2</source>
        <translation>No se pudo guardar la cinta en %1: %2</translation>
    </message>
    <message>
        <source>The tape could not be printed: the printer cannot be reached</source>
        <translation>No se pudo imprimir la cinta: no se puede acceder a la impresora</translation>
    </message>
    <message>
        <source>The tape could not be printed to %1: the file cannot be written</source>
        <translation>No se pudo imprimir la cinta en %1: no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>Pennaru - Tape</source>
        <translation>Pennaru - Cinta</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Vaciar cinta</translation>
    </message>
    <message>
        <source>Save tape as...</source>
        <translation>Guardar cinta como...</translation>
    </message>
    <message>
        <source>Print tape...</source>
        <translation>Imprimir cinta...</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Pennaru tape</source>
        <translation>Cinta de Pennaru</translation>
    </message>
    <message>
        <source>tape.txt</source>
        <extracomment>The file name the save dialog suggests for the tape: a word of the language for the tape, in small letters, with &quot;.txt&quot;</extracomment>
        <translation>cinta.txt</translation>
    </message>
    <message>
        <source>tape.pdf</source>
        <extracomment>The file name the print dialog suggests where it prints to a PDF file: the same word as the text file&apos;s, with &quot;.pdf&quot;</extracomment>
        <translation>cinta.pdf</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>The date and time in the header of each printed page, as QDateTime::toString reads it (dd day, MM month, yyyy year, HH:mm the time): write the language&apos;s usual order and marks</extracomment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>Gives the item line another number; every later line is worked out again</source>
        <translation>Da otro número a la línea; cada línea posterior se vuelve a calcular</translation>
    </message>
    <message>
        <source>Takes the line&apos;s key off the tape; every later line is worked out again</source>
        <translation>Quita de la cinta la tecla de la línea; cada línea posterior se vuelve a calcular</translation>
    </message>
    <message>
        <source>Puts a note on the line; no number changes</source>
        <translation>Añade una nota a la línea; ningún número cambia</translation>
    </message>
    <message>
        <source>Pennaru - Correct Number</source>
        <translation>Pennaru - Corregir número</translation>
    </message>
    <message>
        <source>The number for this line, a whole number of at most 32 digits; every later line is worked out again:</source>
        <translation>El número de esta línea, un número entero de como mucho 32 dígitos; cada línea posterior se vuelve a calcular:</translation>
    </message>
    <message>
        <source>Pennaru - Note</source>
        <translation>Pennaru - Nota</translation>
    </message>
    <message>
        <source>A note on this line (empty for none); no number changes:</source>
        <translation>Una nota en esta línea (vacía para ninguna); ningún número cambia:</translation>
    </message>
    <message>
        <source>Correct number...</source>
        <translation>Corregir número...</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Quitar de la cinta</translation>
    </message>
    <message>
        <source>Note...</source>
        <translation>Nota...</translation>
    </message>
    <message>
        <source>Tape saved to %1</source>
        <translation>Cinta guardada en %1</translation>
    </message>
</context>
<context>
    <name>pennaru::Template</name>
    <message>
        <source>Pennaru - BCD Class Demo</source>
        <translation>Pennaru - Demo de la clase BCD</translation>
    </message>
</context>
<context>
    <name>pennaru::WindowMenus</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;About Pennaru</source>
        <translation>Acerca &amp;de Pennaru</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>About Pennaru</source>
        <translation>Acerca de Pennaru</translation>
    </message>
    <message>
        <source>%1 (off: %2)</source>
        <extracomment>A settings item that cannot be turned on, and why: &quot;Keep Memory and tape (off: another Pennaru keeps them)&quot;</extracomment>
        <translation>%1 (desactivado: %2)</translation>
    </message>
</context>
</TS>
