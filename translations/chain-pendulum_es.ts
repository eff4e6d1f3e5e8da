<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HelpText</name>
    <message>
        <source>%1 to %2 %3, at first %4</source>
        <translation>de %1 a %2 %3, inicialmente %4</translation>
    </message>
    <message>
        <source>%1 to %2, at first %3</source>
        <translation>de %1 a %2, inicialmente %3</translation>
    </message>
    <message>
        <source>k from %1 to %2, at first %3</source>
        <translation>k de %1 a %2, inicialmente %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, e.g. &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclas y ratón</translation>
    </message>
    <message>
        <source>The readout and the notices</source>
        <translation>El indicador y los avisos</translation>
    </message>
    <message>
        <source>The button bar</source>
        <translation>La barra de botones</translation>
    </message>
    <message>
        <source>Inputs and their units</source>
        <translation>Parámetros y sus unidades</translation>
    </message>
    <message>
        <source>What the picture shows</source>
        <translation>Qué muestra la imagen</translation>
    </message>
    <message>
        <source>The analysis view</source>
        <translation>La vista de análisis</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The keys work wherever the keyboard focus is in the main window, except where a row names the canvas.</source>
        <translation>Las teclas funcionan dondequiera que esté el foco del teclado en la ventana principal, salvo donde una fila menciona el lienzo.</translation>
    </message>
    <message>
        <source>Opens this help, or brings it to the front.</source>
        <translation>Abre esta ayuda o la trae al frente.</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar.</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Presses Start or Pause, whichever is offered, but on a button or the &amp;quot;Phase&amp;quot; box of the analysis view: there Space presses the button or ticks the box.</source>
        <translation>Pulsa Iniciar o Pausa, según cuál se ofrezca, salvo sobre un botón o la casilla &amp;quot;Fase&amp;quot; de la vista de análisis: allí Espacio pulsa el botón o marca la casilla.</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>The key, as the keyboard labels it.</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Presses Stop: the run ends and the chain returns to the one you set up.</source>
        <translation>Pulsa Detener: la simulación termina y la cadena vuelve a la configurada.</translation>
    </message>
    <message>
        <source>Shows or hides the analysis view, as the &amp;quot;Analysis&amp;quot; button does.</source>
        <translation>Muestra u oculta la vista de análisis, como el botón &amp;quot;Análisis&amp;quot;.</translation>
    </message>
    <message>
        <source>[ and ]</source>
        <extracomment>The bracket keys.</extracomment>
        <translation>[ y ]</translation>
    </message>
    <message>
        <source>Halve and double the run&apos;s speed, 1/8× to 8×, shown in the readout.</source>
        <translation>Reducen a la mitad y duplican la velocidad de la simulación, de 1/8× a 8×; el indicador la muestra.</translation>
    </message>
    <message>
        <source>Steps a paused run by one frame of run time, 1/30 s at the speed chosen: the chain, the time bar, the readout, the analysis view and the copied run follow. Never past a freeze or the time limit; not in a number field. The canvas&apos;s context menu has it as %1, the analysis view as &amp;quot;Step&amp;quot;.</source>
        <translation>Avanza una simulación en pausa un fotograma de tiempo simulado, 1/30 s a la velocidad elegida: la cadena, la barra de tiempo, el indicador, la vista de análisis y la simulación copiada lo siguen. Nunca más allá de una congelación o del límite de tiempo; no en un campo numérico. El menú contextual del lienzo lo ofrece como %1, la vista de análisis como &amp;quot;Paso&amp;quot;.</translation>
    </message>
    <message>
        <source>, and .</source>
        <extracomment>The comma and full-stop keys.</extracomment>
        <translation>, y .</translation>
    </message>
    <message>
        <source>After Stop or while paused: replay the last run a recorded frame back and on (the first , shows the frame before the last). The slider along the canvas&apos;s bottom edge scrubs through it too; the readout then says &amp;quot;Replay&amp;quot; with the time, and a red line marks the same instant on the energy chart and the motion plot. Start leaves the replay; the set-up stays as it was.</source>
        <translation>Tras Detener o en pausa: recorren la última simulación fotograma a fotograma hacia atrás y hacia delante (la primera pulsación de «,» muestra el fotograma anterior al último). El control deslizante del borde inferior del lienzo también la recorre; el indicador dice entonces &amp;quot;Repetición&amp;quot; con el tiempo, y una línea roja marca el mismo instante en la gráfica de energía y en la de movimiento. Iniciar sale de la repetición; la configuración queda como estaba.</translation>
    </message>
    <message>
        <source>%1: every deflection of the set-up chain back to zero, the chain hanging straight. Only while stopped; it reaches nodes dragged off the canvas too. In a number field Home moves the cursor instead.</source>
        <translation>%1: todos los desplazamientos de la cadena configurada vuelven a cero y la cadena cuelga recta. Solo con la simulación detenida; alcanza también a las masas arrastradas fuera del lienzo. En un campo numérico, en cambio, Inicio mueve el cursor.</translation>
    </message>
    <message>
        <source>Draws the deflections one step larger: %1. Only the sideways deflections grow, the heights stay true.</source>
        <translation>Dibuja los desplazamientos un grado más grandes: %1. Solo crecen los desplazamientos laterales; las alturas se mantienen reales.</translation>
    </message>
    <message>
        <source>Draws the deflections one step smaller.</source>
        <translation>Dibuja los desplazamientos un grado más pequeños.</translation>
    </message>
    <message>
        <source>Draws the deflections at their true size (×1).</source>
        <translation>Dibuja los desplazamientos a su tamaño real (×1).</translation>
    </message>
    <message>
        <source>Enter or Return</source>
        <extracomment>The keys Enter and Return, as keyboards label them.</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>On a button of the bar or of the analysis view: presses that button.</source>
        <translation>Sobre un botón de la barra o de la vista de análisis: pulsa ese botón.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>The keys, as keyboards label them.</extracomment>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Move the keyboard focus: the bar&apos;s buttons, the inputs top to bottom, the canvas, then, while it is shown, the analysis view: its page&apos;s tab (Left and Right change the page) and that page&apos;s controls. A frame along the canvas&apos;s edges shows that it has the focus. Up and Down choose a mode in the list or a node in the node box.</source>
        <translation>Mueven el foco del teclado: los botones de la barra, los parámetros de arriba abajo, el lienzo y, mientras se muestra, la vista de análisis: la pestaña de su página (las flechas Izquierda y Derecha cambian de página) y los controles de esa página. Un marco a lo largo de los bordes del lienzo indica que tiene el foco. Las flechas Arriba y Abajo eligen un modo en la lista o una masa en el campo Masa.</translation>
    </message>
    <message>
        <source>%1 on the canvas</source>
        <extracomment>%1 is a key or keys, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>%1 en el lienzo</translation>
    </message>
    <message>
        <source>Copies the picture to the clipboard as an image.</source>
        <translation>Copia la imagen al portapapeles.</translation>
    </message>
    <message>
        <source>Copies the last run as CSV text: the run time and every node&apos;s deflection in m (the anchor&apos;s first) at each display update, up to the last ten minutes of run time.</source>
        <translation>Copia la última simulación como texto CSV: el tiempo simulado y el desplazamiento de cada masa en m (primero el del punto de anclaje) en cada actualización de la pantalla, hasta los últimos diez minutos de tiempo simulado.</translation>
    </message>
    <message>
        <source>%1: copies the set-up as text, every input of the panel and the chain&apos;s starting shape, one &amp;quot;name = value&amp;quot; line each.</source>
        <translation>%1: copia la configuración como texto, cada parámetro del panel y la forma inicial de la cadena, una línea &amp;quot;nombre = valor&amp;quot; para cada uno.</translation>
    </message>
    <message>
        <source>%1: sets the panel and the chain&apos;s starting shape from such a text. Only while stopped; a text that is not a whole, valid set-up changes nothing and a message says which line or value is wrong and its range.</source>
        <translation>%1: ajusta el panel y la forma inicial de la cadena a partir de un texto así. Solo con la simulación detenida; un texto que no sea una configuración completa y válida no cambia nada, y un mensaje indica qué línea o valor es erróneo y cuál es su rango.</translation>
    </message>
    <message>
        <source>Pointer over a node</source>
        <translation>Puntero sobre una masa</translation>
    </message>
    <message>
        <source>The node turns white: a press grabs it. A node is grabbed within %1 pixels of its centre however small it is drawn, the nearest one if several are that close; the anchor is never grabbed.</source>
        <translation>La masa se vuelve blanca: al pulsar, se sujeta. Una masa se sujeta a menos de %1 píxeles de su centro, por pequeña que se dibuje, y la más cercana si hay varias tan cerca; el punto de anclaje nunca se sujeta.</translation>
    </message>
    <message>
        <source>Drag a node (left button, while stopped)</source>
        <translation>Arrastrar una masa (botón izquierdo, con la simulación detenida)</translation>
    </message>
    <message>
        <source>Sets the chain&apos;s starting shape: the node, red while held, swings around the node above it and the nodes below move sideways with it. Under a magnification the drag moves the true chain by the pointer&apos;s movement over the magnification, so the drawn node follows the pointer.</source>
        <translation>Fija la forma inicial de la cadena: la masa, roja mientras se sujeta, gira alrededor de la masa de encima, y las masas de debajo se desplazan lateralmente con ella. Con ampliación, el arrastre mueve la cadena real lo que se mueve el puntero dividido por la ampliación, de modo que la masa dibujada sigue al puntero.</translation>
    </message>
    <message>
        <source>Right button on the canvas</source>
        <translation>Botón derecho sobre el lienzo</translation>
    </message>
    <message>
        <source>The context menu: %1 (while stopped), %2, %3 and %4. Also %5, and %6 while stopped.</source>
        <extracomment>The canvas&apos;s context menu; %1 to %6 are its entries.</extracomment>
        <translation>El menú contextual: %1 (con la simulación detenida), %2, %3 y %4. También %5, y %6 con la simulación detenida.</translation>
    </message>
    <message>
        <source>Stopped, Running, Paused, Frozen</source>
        <extracomment>The readout&apos;s run states, as the readout writes them.</extracomment>
        <translation>Detenida, En marcha, En pausa, Congelada</translation>
    </message>
    <message>
        <source>What the run does. Frozen: the run has reached its time limit or diverged; nothing in it can move any more, and the panel offers Stop alone.</source>
        <translation>Qué hace la simulación. Congelada: la simulación ha alcanzado su límite de tiempo o ha divergido; ya nada en ella puede moverse, y el panel solo ofrece Detener.</translation>
    </message>
    <message>
        <source>The run time: simulated seconds since Start, 0.00 s while stopped.</source>
        <translation>El tiempo simulado: segundos simulados desde Iniciar; 0.00 s con la simulación detenida.</translation>
    </message>
    <message>
        <source>While running: simulated seconds per wall-clock second over the last second, as measured. It follows the speed chosen: at %1 the readout shows &amp;quot;%2&amp;quot; and all is well. Only where it falls below %3 % of the speed chosen can the computer not keep up; the slow-motion notice then says so.</source>
        <translation>En marcha: segundos simulados por segundo de reloj real durante el último segundo, según se miden. Sigue a la velocidad elegida: a %1 el indicador muestra &amp;quot;%2&amp;quot; y todo va bien. Solo cuando cae por debajo del %3 % de la velocidad elegida el equipo no da abasto; entonces lo dice el aviso de cámara lenta.</translation>
    </message>
    <message>
        <source>The speed chosen with [ and ] or with Slower and Faster on the analysis view&apos;s Response page, from %1 to %2: run seconds per wall-clock second. Shown, while stopped too, whenever the speed is not real time.</source>
        <translation>La velocidad elegida con [ y ] o con Más lento y Más rápido en la página Respuesta de la vista de análisis, de %1 a %2: segundos simulados por segundo de reloj real. Se muestra, también con la simulación detenida, siempre que la velocidad no sea el tiempo real.</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The button that steps a paused run by one frame, as the analysis view labels it.</extracomment>
        <translation>Paso</translation>
    </message>
    <message>
        <source>While the run is paused: one frame of run time on, as . does.</source>
        <translation>Con la simulación en pausa: avanza un fotograma de tiempo simulado, como la tecla «.».</translation>
    </message>
    <message>
        <source>deflections ×10</source>
        <extracomment>The readout&apos;s line, as the readout writes it.</extracomment>
        <translation>desplazamientos ×10</translation>
    </message>
    <message>
        <source>The deflections are drawn ten (or 2, 5, 20) times their true size; shown whenever they are not drawn at true size.</source>
        <translation>Los desplazamientos se dibujan a diez (o 2, 5, 20) veces su tamaño real; se muestra siempre que no se dibujan a tamaño real.</translation>
    </message>
    <message>
        <source>F1: help</source>
        <extracomment>The readout&apos;s line, as the readout writes it.</extracomment>
        <translation>F1: ayuda</translation>
    </message>
    <message>
        <source>While stopped: where this help is.</source>
        <translation>Con la simulación detenida: dónde está esta ayuda.</translation>
    </message>
    <message>
        <source>Nothing can move</source>
        <translation>Nada puede moverse</translation>
    </message>
    <message>
        <source>Slow motion</source>
        <translation>Cámara lenta</translation>
    </message>
    <message>
        <source>Slow motion at a speed chosen</source>
        <translation>Cámara lenta a una velocidad elegida</translation>
    </message>
    <message>
        <source>Inaccurate numbers</source>
        <translation>Números inexactos</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Límite de tiempo</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>The box in the canvas&apos;s top-left corner, one line each:</source>
        <translation>El recuadro de la esquina superior izquierda del lienzo, una línea por dato:</translation>
    </message>
    <message>
        <source>A notice in the bottom-left corner says in plain words what happened and what to do, for example:</source>
        <translation>Un aviso en la esquina inferior izquierda dice con palabras sencillas qué ha pasado y qué hacer, por ejemplo:</translation>
    </message>
    <message>
        <source>The time limit: time advances by adding the step, and from some time on (in single precision 2^(24 &amp;minus; k) s for the step 2^-k s) adding it no longer changes the time. A run diverges when its numbers overflow or the chain swings out to a thousand times its length, far beyond the small swings its equations describe.</source>
        <translation>El límite de tiempo: el tiempo avanza sumando el paso, y a partir de cierto momento (en precisión simple, 2^(24 &amp;minus; k) s para el paso 2^-k s) sumarlo ya no cambia el tiempo. Una simulación diverge cuando sus números se desbordan o la cadena se aparta hasta mil veces su longitud, mucho más allá de las pequeñas oscilaciones que describen sus ecuaciones.</translation>
    </message>
    <message>
        <source>The panel&apos;s inputs from top to bottom, by the labels the panel shows; under &amp;quot;%1&amp;quot; the box of presets comes first, the value below it. Each input&apos;s tooltip says the same. They are locked during a run.</source>
        <translation>Los parámetros del panel de arriba abajo, con las etiquetas que muestra el panel; en &amp;quot;%1&amp;quot; viene primero la lista de valores predefinidos y debajo el valor. La información emergente de cada parámetro dice lo mismo. Durante una simulación están bloqueados.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starts a run from the chain you set up, or resumes a paused one.</source>
        <translation>Inicia una simulación a partir de la cadena configurada o reanuda una en pausa.</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Ends the run; the chain returns to the one you set up.</source>
        <translation>Termina la simulación; la cadena vuelve a la configurada.</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Holds the run; Start resumes it where it stood.</source>
        <translation>Pausa la simulación; Iniciar la reanuda donde quedó.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The button of the bar, as the bar labels it; it shows the analysis view.</extracomment>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Shows or hides the analysis view beside the canvas (F2).</source>
        <translation>Muestra u oculta la vista de análisis junto al lienzo (F2).</translation>
    </message>
    <message>
        <source>Normal modes</source>
        <extracomment>The list of the analysis view&apos;s Modes and energy page, as the page labels it.</extracomment>
        <translation>Modos normales</translation>
    </message>
    <message>
        <source>The set-up chain&apos;s normal modes, lowest first, with their angular frequencies in rad/s: the frequencies at which the chain swings in one shape without a driver, the same numbers as the panel&apos;s resonance presets. Choose one with the mouse or Up and Down.</source>
        <translation>Los modos normales de la cadena configurada, del más bajo al más alto, con sus frecuencias angulares en rad/s: las frecuencias a las que la cadena oscila con una sola forma sin excitador, los mismos números que los valores predefinidos de resonancia del panel. Se elige uno con el ratón o con las flechas Arriba y Abajo.</translation>
    </message>
    <message>
        <source>Excite mode k</source>
        <extracomment>The button of the Modes and energy page, as the page labels it.</extracomment>
        <translation>Excitar el modo k</translation>
    </message>
    <message>
        <source>While stopped: sets the chain to the chosen mode&apos;s shape, its largest deflection %1 of the segment length. Start then shows that mode swinging on its own.</source>
        <translation>Con la simulación detenida: da a la cadena la forma del modo elegido, con su mayor desplazamiento igual a %1 veces la longitud del segmento. Iniciar muestra entonces ese modo oscilando por sí solo.</translation>
    </message>
    <message>
        <source>This run, Last run</source>
        <extracomment>The choices of the Modes and energy page, as the page labels them.</extracomment>
        <translation>Esta simulación, Última simulación</translation>
    </message>
    <message>
        <source>Whose energies are shown: the run going, or once stopped the last one, with the run time of its latest state.</source>
        <translation>De qué simulación se muestran las energías: la que está en curso o, una vez detenida, la última, con el tiempo simulado de su último estado.</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>The energy chart of the Modes and energy page.</extracomment>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Lines against run time, with their current values in J: %1. The driver&apos;s work is the energy the driver has put in, the losses what the drags have taken. The balance, total &amp;minus; driver work + losses, stays at the set-up chain&apos;s energy up to the integration error: a balance that drifts says the integration is inaccurate (choose RK4 or a smaller step).</source>
        <translation>Líneas frente al tiempo simulado, con sus valores actuales en J: %1. El trabajo del excitador es la energía que ha aportado el excitador; las pérdidas, la que se han llevado los rozamientos. El balance, total &amp;minus; trabajo del excitador + pérdidas, se mantiene en la energía de la cadena configurada salvo por el error de integración: un balance que deriva indica que la integración es inexacta (elija RK4 o un paso más pequeño).</translation>
    </message>
    <message>
        <source>Energy per mode</source>
        <extracomment>The bar chart of the Modes and energy page.</extracomment>
        <translation>Energía por modo</translation>
    </message>
    <message>
        <source>Bars of each mode&apos;s energy, lowest mode left, the largest written above them (&amp;quot;Largest: &amp;hellip; J&amp;quot;). Measured relative to the anchor: the modes are the chain&apos;s swings about the anchor, so their energies count the nodes&apos; motion against the anchor, while the total counts it against the still fluid. While the driver shakes the anchor the two differ, and a mode can hold more than the total: driven well above its resonance a chain&apos;s nodes nearly stand still while the anchor swings under them, so the total is small but the motion against the anchor is large.</source>
        <translation>Barras con la energía de cada modo, el modo más bajo a la izquierda, con la mayor escrita encima (&amp;quot;Máxima: &amp;hellip; J&amp;quot;). Se mide respecto al punto de anclaje: los modos son las oscilaciones de la cadena en torno al anclaje, así que sus energías cuentan el movimiento de las masas respecto al anclaje, mientras que el total lo cuenta respecto al fluido en reposo. Mientras el excitador sacude el anclaje, ambos difieren, y un modo puede contener más que el total: excitada muy por encima de su resonancia, las masas de una cadena casi no se mueven mientras el anclaje oscila bajo ellas, de modo que el total es pequeño pero el movimiento respecto al anclaje es grande.</translation>
    </message>
    <message>
        <source>Node, Phase</source>
        <extracomment>The node box and the Phase box of the Response page, as the page labels them.</extracomment>
        <translation>Masa, Fase</translation>
    </message>
    <message>
        <source>The node, counted from the top, whose response and motion are drawn beside the bottom node&apos;s; Phase adds its phase against the driver in degrees on the right axis: 0 in phase, &amp;minus;90 a quarter period behind.</source>
        <translation>La masa, contada desde arriba, cuya respuesta y movimiento se dibujan junto a los de la masa inferior; Fase añade su fase respecto al excitador, en grados, en el eje derecho: 0 en fase, &amp;minus;90 un cuarto de periodo de retraso.</translation>
    </message>
    <message>
        <source>Frequency response</source>
        <extracomment>The plot of the Response page.</extracomment>
        <translation>Respuesta en frecuencia</translation>
    </message>
    <message>
        <source>The steady-state amplitude against the driver&apos;s angular frequency, %1 to %2 rad/s, on a logarithmic axis: exact for the linear model, the viscosity included, the density left out. Dashed lines mark the normal modes, a red line the driver&apos;s frequency. Click or drag on it while stopped to set the driver&apos;s frequency. Its notes say when the driver stands still or the peaks are cut off.</source>
        <translation>La amplitud en régimen estacionario frente a la frecuencia angular del excitador, de %1 a %2 rad/s, en un eje logarítmico: exacta para el modelo lineal, con la viscosidad incluida y sin la densidad. Las líneas discontinuas marcan los modos normales; una línea roja, la frecuencia del excitador. Un clic o un arrastre sobre la gráfica con la simulación detenida fija la frecuencia del excitador. Sus notas indican cuándo el excitador está quieto o los picos quedan recortados.</translation>
    </message>
    <message>
        <source>Measure, Cancel</source>
        <extracomment>The buttons of the Response page, as the page labels them.</extracomment>
        <translation>Medir, Cancelar</translation>
    </message>
    <message>
        <source>Measure integrates the chain&apos;s own equations, both drags included, with the panel&apos;s integrator, precision and step, at %1 evenly spaced frequencies and more around the modes, each from rest until it settles (or %2 s of simulated time), and adds each measured amplitude to the plot; a bar counts them. Cancel stops at once. The line below says what happened: that the driver stands still or that without viscosity or density no steady state is reached (nothing is measured then), how many frequencies are being measured, how many were, how many did not settle or diverged, or after how many it was cancelled. A change of the set-up drops the measured points.</source>
        <translation>Medir integra las propias ecuaciones de la cadena, con ambos rozamientos, con el integrador, la precisión y el paso del panel, en %1 frecuencias equiespaciadas y otras más en torno a los modos, cada una desde el reposo hasta que se estabiliza (o %2 s de tiempo simulado), y añade cada amplitud medida a la gráfica; una barra las cuenta. Cancelar detiene al instante. La línea inferior dice qué ha pasado: que el excitador está quieto o que sin viscosidad ni densidad no se alcanza un régimen estacionario (entonces no se mide nada), cuántas frecuencias se están midiendo, cuántas se midieron, cuántas no se estabilizaron o divergieron, o tras cuántas se canceló. Un cambio de la configuración descarta los puntos medidos.</translation>
    </message>
    <message>
        <source>Motion</source>
        <extracomment>The motion plot of the Response page.</extracomment>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>The driver&apos;s (the anchor&apos;s) deflection and the chosen node&apos;s over the last %1 s of run time: in phase below a resonance, a quarter period behind at it, opposite above it. The line under it measures the node&apos;s and the driver&apos;s last whole periods: the period, the angular frequency 2π / T it gives, the amplitude and the phase against the driver, beside the exact linear response at the driver&apos;s frequency, so that ω at a resonance or the quarter-period lag can be read off the run; after Stop they stay, the last run&apos;s.</source>
        <translation>El desplazamiento del excitador (el del punto de anclaje) y el de la masa elegida durante los últimos %1 s de tiempo simulado: en fase por debajo de una resonancia, un cuarto de periodo de retraso en ella, en oposición por encima. La línea inferior mide los últimos periodos completos de la masa y del excitador: el periodo, la frecuencia angular 2π / T que resulta, la amplitud y la fase respecto al excitador, junto a la respuesta lineal exacta a la frecuencia del excitador, de modo que ω en una resonancia o el retraso de un cuarto de periodo pueden leerse en la simulación; tras Detener se conservan los de la última simulación.</translation>
    </message>
    <message>
        <source>Slower, Faster</source>
        <extracomment>The buttons of the Response page, as the page labels them.</extracomment>
        <translation>Más lento, Más rápido</translation>
    </message>
    <message>
        <source>Halve and double the run&apos;s speed, as [ and ] do, from %1 to %2; the label beside them shows the speed chosen.</source>
        <translation>Reducen a la mitad y duplican la velocidad de la simulación, como [ y ], de %1 a %2; la etiqueta junto a ellos muestra la velocidad elegida.</translation>
    </message>
    <message>
        <source>Error chart</source>
        <extracomment>The upper chart of the Accuracy page.</extracomment>
        <translation>Gráfica de error</translation>
    </message>
    <message>
        <source>Live during a run, the largest node error of the states shown against run time, in m, and relative to the chain&apos;s largest deflection so far. Without density the chain is linear and the run is compared with its exact motion; with density there is no closed form, and the run is compared with a reference integration of the same run, RK4 in double at 2&lt;sup&gt;&amp;minus;%1&lt;/sup&gt; s or a %2th of the run&apos;s step if finer, on a low-priority thread that may fall behind a large chain and catches up when the run pauses or ends. The line above the chart says which.</source>
        <translation>En directo durante una simulación: el mayor error de una masa en los estados mostrados frente al tiempo simulado, en m y relativo al mayor desplazamiento de la cadena hasta el momento. Sin densidad, la cadena es lineal y la simulación se compara con su movimiento exacto; con densidad no hay solución analítica, y la simulación se compara con una integración de referencia de la misma simulación, RK4 en Doble con 2&lt;sup&gt;&amp;minus;%1&lt;/sup&gt; s o 1/%2 del paso de la simulación si este es más fino, en un hilo de baja prioridad que puede quedarse atrás con una cadena grande y se pone al día cuando la simulación se pausa o termina. La línea sobre la gráfica indica con qué se compara.</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <extracomment>The lower chart of the Accuracy page.</extracomment>
        <translation>Gráfica de convergencia</translation>
    </message>
    <message>
        <source>Each method&apos;s and precision&apos;s error at the end of the chosen run time (%1 s unless changed) against the step, on log-log axes, for the set-up chain. An error that falls as the step to the power p is a line of slope p: Euler follows the guide of slope 1, RK4 the guide of slope 4. Float stops improving where its rounding takes over: every step rounds the state to about 7 digits, and more, smaller steps add up more of it, so its error levels off and then grows while Double&apos;s goes on falling. Grey diamonds mark steps at which Euler diverges; a red ring the panel&apos;s method, precision and step.</source>
        <translation>El error de cada método y precisión al final del tiempo simulado elegido (%1 s si no se cambia) frente al paso, en ejes logarítmicos, para la cadena configurada. Un error que disminuye como el paso elevado a p es una recta de pendiente p: Euler sigue la guía de pendiente 1, RK4 la de pendiente 4. Con Simple, el error deja de bajar donde domina el redondeo: cada paso redondea el estado a unas 7 cifras, y más pasos, más pequeños, acumulan más redondeo, así que el error se estanca y luego crece, mientras que con Doble sigue bajando. Los rombos grises marcan pasos en los que Euler diverge; un anillo rojo, el método, la precisión y el paso del panel.</translation>
    </message>
    <message>
        <source>Compute, Cancel</source>
        <extracomment>The buttons of the Accuracy page, as the page labels them.</extracomment>
        <translation>Calcular, Cancelar</translation>
    </message>
    <message>
        <source>Compute integrates the set-up chain at every method, precision and step on every core at the lowest priority, adding each point as it arrives; a bar counts them and Cancel stops at once. A change of the chain or its starting shape clears the chart.</source>
        <translation>Calcular integra la cadena configurada con cada método, precisión y paso en todos los núcleos con la prioridad más baja, y añade cada punto según llega; una barra los cuenta y Cancelar detiene al instante. Un cambio de la cadena o de su forma inicial borra la gráfica.</translation>
    </message>
    <message>
        <source>Error in the title</source>
        <extracomment>The analysis view&apos;s title bar.</extracomment>
        <translation>Error en el título</translation>
    </message>
    <message>
        <source>The dock&apos;s title shows the run&apos;s latest error, &amp;quot;Analysis &amp;mdash; error &amp;hellip; m&amp;quot;, whichever page is open.</source>
        <translation>El título de la vista muestra el último error de la simulación, &amp;quot;Análisis &amp;mdash; error &amp;hellip; m&amp;quot;, sea cual sea la página abierta.</translation>
    </message>
    <message>
        <source>F2 or the &amp;quot;Analysis&amp;quot; button shows it beside the canvas; it can be dragged to the other side or float on its own. Three pages:</source>
        <translation>F2 o el botón &amp;quot;Análisis&amp;quot; la muestran junto al lienzo; puede arrastrarse al otro lado o flotar por sí sola. Tres páginas:</translation>
    </message>
    <message>
        <source>Modes and energy</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation>Modos y energía</translation>
    </message>
    <message>
        <source>Response</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation>Exactitud</translation>
    </message>
    <message>
        <source>Black disc at the top</source>
        <translation>Disco negro arriba</translation>
    </message>
    <message>
        <source>The anchor, which the driver moves sideways.</source>
        <translation>El punto de anclaje, que el excitador mueve lateralmente.</translation>
    </message>
    <message>
        <source>Blue discs, grey line</source>
        <translation>Discos azules, línea gris</translation>
    </message>
    <message>
        <source>The nodes, drawn with their radius, and the segments between them. The chain&apos;s whole length fills the canvas&apos;s height.</source>
        <translation>Las masas, dibujadas con su radio, y los segmentos entre ellas. La longitud total de la cadena ocupa la altura del lienzo.</translation>
    </message>
    <message>
        <source>Striped bar along the top edge</source>
        <translation>Barra a rayas en el borde superior</translation>
    </message>
    <message>
        <source>The run time: the bar scrolls to the left with the simulated seconds, one stripe a second, alternately black and white. It stands still while the run is stopped, paused or frozen, and slows down with the run in slow motion.</source>
        <translation>El tiempo simulado: la barra se desplaza hacia la izquierda con los segundos simulados, una franja por segundo, alternando negro y blanco. Está quieta mientras la simulación está detenida, en pausa o congelada, y se ralentiza con la simulación en cámara lenta.</translation>
    </message>
    <message>
        <source>Red cross on a segment</source>
        <translation>Cruz roja en un segmento</translation>
    </message>
    <message>
        <source>The segment lies nearly flat: the gap between its two nodes has reached about a segment length, so the drawing can no longer keep the segment&apos;s length, and the small-deflection model is far outside its range.</source>
        <translation>El segmento está casi horizontal: la separación entre sus dos masas ha alcanzado aproximadamente la longitud de un segmento, de modo que el dibujo ya no puede conservar la longitud del segmento, y el modelo de pequeños desplazamientos está muy fuera de su rango de validez.</translation>
    </message>
    <message>
        <source>Magnified deflections</source>
        <translation>Desplazamientos ampliados</translation>
    </message>
    <message>
        <source>At true size the nodes of a long chain are a pixel or two across and small swings move them by less than a pixel. Magnified (%1), the deflections are drawn that many times wider, the heights true; the readout then says so.</source>
        <translation>A tamaño real, las masas de una cadena larga miden uno o dos píxeles y las oscilaciones pequeñas las mueven menos de un píxel. Con ampliación (%1), los desplazamientos se dibujan tantas veces más anchos, con las alturas reales; entonces lo dice el indicador.</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <extracomment>The GNU GPL&apos;s notice. Where the Free Software Foundation lists an unofficial translation of it, follow its wording; the English text is the one that applies.</extracomment>
        <translation>Este programa es software libre: puede redistribuirlo o modificarlo según los términos de la Licencia Pública General de GNU tal como la publica la Free Software Foundation, ya sea la versión 3 de la Licencia o (a su elección) cualquier versión posterior.</translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <extracomment>The GNU GPL&apos;s notice, continued.</extracomment>
        <translation>Este programa se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA; ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN PROPÓSITO PARTICULAR. Consulte la Licencia Pública General de GNU para más detalles.</translation>
    </message>
    <message>
        <source>You should have received a copy of the GNU General Public License along with this program. If not, see %1.</source>
        <extracomment>The GNU GPL&apos;s notice, ended; %1 is the licences&apos; web address.</extracomment>
        <translation>Debería haber recibido una copia de la Licencia Pública General de GNU junto con este programa. Si no es así, consulte %1. Esta traducción no es oficial: el único texto con validez legal es el original en inglés.</translation>
    </message>
    <message>
        <source>A real-time simulator of a driven chain pendulum, for learning and teaching oscillations, normal modes, resonance and numerical integration.</source>
        <translation>Un simulador en tiempo real de un péndulo de cadena forzado, para aprender y enseñar oscilaciones, modos normales, resonancia e integración numérica.</translation>
    </message>
    <message>
        <source>Copyright © %1 %2 developers. Licence: GPL-3.0-or-later.</source>
        <extracomment>%1 is the year, %2 the program&apos;s name.</extracomment>
        <translation>Copyright © %1 los desarrolladores de %2. Licencia: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>Runs on Qt %1.</source>
        <translation>Funciona con Qt %1.</translation>
    </message>
</context>
<context>
    <name>zv::AccuracyPage</name>
    <message>
        <source>Error of the run</source>
        <translation>Error de la simulación</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Comparada con</translation>
    </message>
    <message>
        <source>What the run shown is compared with</source>
        <translation>Con qué se compara la simulación mostrada</translation>
    </message>
    <message>
        <source>Error chart</source>
        <translation>Gráfica de error</translation>
    </message>
    <message>
        <source>The largest distance of a node of the chain shown from its true place, in m (left axis) and relative to the chain&apos;s largest deflection so far (right axis), against run time</source>
        <translation>La mayor distancia de una masa de la cadena mostrada a su posición exacta, en m (eje izquierdo) y relativa al mayor desplazamiento de la cadena hasta el momento (eje derecho), frente al tiempo simulado</translation>
    </message>
    <message>
        <source>Latest error</source>
        <translation>Último error</translation>
    </message>
    <message>
        <source>The run&apos;s error at the latest state compared</source>
        <translation>El error de la simulación en el último estado comparado</translation>
    </message>
    <message>
        <source>Error against the step</source>
        <translation>Error frente al paso</translation>
    </message>
    <message>
        <source>Run time</source>
        <translation>Tiempo simulado</translation>
    </message>
    <message>
        <source>The run time at whose end each step&apos;s error is taken, in s</source>
        <translation>El tiempo simulado al final del cual se toma el error de cada paso, en s</translation>
    </message>
    <message>
        <source>Compute</source>
        <extracomment>The button that starts computing the error at every step (a verb)</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Integrate the set-up chain from its start with Euler and RK4 in Float and Double at every step from 2⁻⁶ to 2⁻¹⁶ s, on every core at the lowest priority</source>
        <translation>Integrar la cadena configurada desde su inicio con Euler y RK4 en Simple y Doble con cada paso de 2⁻⁶ a 2⁻¹⁶ s, en todos los núcleos con la prioridad más baja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops computing</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop computing</source>
        <translation>Detener el cálculo</translation>
    </message>
    <message>
        <source>Computing progress</source>
        <translation>Progreso del cálculo</translation>
    </message>
    <message>
        <source>Integrations ended of those to compute</source>
        <translation>Integraciones terminadas de las que hay que calcular</translation>
    </message>
    <message>
        <source>Computing status</source>
        <translation>Estado del cálculo</translation>
    </message>
    <message>
        <source>What the table below holds</source>
        <translation>Qué contiene la tabla de abajo</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <translation>Gráfica de convergencia</translation>
    </message>
    <message>
        <source>The error at the end of the run time against the step, on log-log axes, for Euler and RK4 in Float and Double; the ring marks the current choice</source>
        <translation>El error al final del tiempo simulado frente al paso, en ejes logarítmicos, para Euler y RK4 en Simple y Doble; el anillo marca la elección actual</translation>
    </message>
    <message>
        <source>Convergence chart&apos;s key</source>
        <translation>Leyenda de la gráfica de convergencia</translation>
    </message>
    <message>
        <source>The markers and lines of the chart above</source>
        <translation>Los marcadores y las líneas de la gráfica de arriba</translation>
    </message>
    <message>
        <source>What the slopes mean</source>
        <translation>Qué significan las pendientes</translation>
    </message>
    <message>
        <source>How to read the chart</source>
        <translation>Cómo leer la gráfica</translation>
    </message>
    <message>
        <source>The set-up chain cannot be computed: its numbers are out of range.</source>
        <translation>La cadena configurada no se puede calcular: sus números están fuera de rango.</translation>
    </message>
    <message numerus="yes">
        <source>Computing %n integrations, each over %1 s of run time…</source>
        <translation>
            <numerusform>Calculando %n integración de %1 s de tiempo simulado…</numerusform>
            <numerusform>Calculando %n integraciones, cada una de %1 s de tiempo simulado…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 integrations.</source>
        <translation>Cálculo cancelado tras %1 de %2 integraciones.</translation>
    </message>
    <message>
        <source>The error at the end of %1 s of run time, for every step.</source>
        <translation>El error al final de %1 s de tiempo simulado, para cada paso.</translation>
    </message>
    <message numerus="yes">
        <source>The error at the end of %1 s of run time, for every step; %n diverged (the grey diamonds along the top).</source>
        <translation>
            <numerusform>El error al final de %1 s de tiempo simulado, para cada paso; %n divergió (el rombo gris de arriba).</numerusform>
            <numerusform>El error al final de %1 s de tiempo simulado, para cada paso; %n divergieron (los rombos grises de arriba).</numerusform>
        </translation>
    </message>
    <message>
        <source>The exact motion does not cover this chain: nothing to compare with.</source>
        <translation>El movimiento exacto no abarca esta cadena: no hay con qué comparar.</translation>
    </message>
    <message>
        <source>Compared with the exact motion: with density 0 the drag is linear, and the chain&apos;s motion from the run&apos;s start has a closed form.</source>
        <translation>Comparada con el movimiento exacto: con densidad 0 el rozamiento es lineal, y el movimiento de la cadena desde el inicio de la simulación tiene solución analítica.</translation>
    </message>
    <message>
        <source>No exact solution exists for the quadratic drag (density above 0): the run is compared with a reference integration of the same run by RK4 in Double at a step of %1 s, computed alongside on another thread.</source>
        <translation>No existe solución exacta para el rozamiento cuadrático (densidad mayor que 0): la simulación se compara con una integración de referencia de la misma simulación por RK4 en Doble con un paso de %1 s, calculada a la vez en otro hilo.</translation>
    </message>
    <message numerus="yes">
        <source>The reference has reached %1 s of run time; %n states wait for it.</source>
        <translation>
            <numerusform>La referencia ha alcanzado %1 s de tiempo simulado; %n estado la espera.</numerusform>
            <numerusform>La referencia ha alcanzado %1 s de tiempo simulado; %n estados la esperan.</numerusform>
        </translation>
    </message>
    <message>
        <source>On log-log axes an error that falls as the step to the power p is a straight line of slope p: Euler&apos;s error follows the guide of slope 1 (half the step, half the error), RK4&apos;s the guide of slope 4 (half the step, a sixteenth of the error). Float stops improving where its rounding takes over: every step rounds the state to about 7 digits, and more, smaller steps add up more of that rounding, so its error levels off and then grows while Double&apos;s goes on falling. Grey diamonds along the top are steps at which Euler diverges: beyond its stability limit the fastest modes grow at every step. The red ring marks the current method, precision and step.</source>
        <translation>En ejes logarítmicos, un error que disminuye como el paso elevado a p es una recta de pendiente p: el error de Euler sigue la guía de pendiente 1 (la mitad de paso, la mitad de error), el de RK4 la guía de pendiente 4 (la mitad de paso, un dieciseisavo del error). Con Simple, el error deja de bajar donde domina el redondeo: cada paso redondea el estado a unas 7 cifras, y más pasos, más pequeños, acumulan más de ese redondeo, así que el error se estanca y luego crece, mientras que con Doble sigue bajando. Los rombos grises de arriba son pasos en los que Euler diverge: más allá de su límite de estabilidad, los modos más rápidos crecen en cada paso. El anillo rojo marca el método, la precisión y el paso actuales.</translation>
    </message>
    <message>
        <source>With density above 0 the errors are taken against RK4 in Double at a step of 2⁻¹⁸ s.</source>
        <translation>Con densidad mayor que 0, los errores se toman respecto a RK4 en Doble con un paso de 2⁻¹⁸ s.</translation>
    </message>
    <message>
        <source>Press Compute for the error at the end of the run time at every step.</source>
        <translation>Pulse Calcular para obtener el error al final del tiempo simulado con cada paso.</translation>
    </message>
</context>
<context>
    <name>zv::AccuracyText</name>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Error: no run yet</source>
        <translation>Error: aún no hay simulación</translation>
    </message>
    <message>
        <source>Error: no exact motion for this chain</source>
        <translation>Error: no hay movimiento exacto para esta cadena</translation>
    </message>
    <message>
        <source>Error: waiting for the run</source>
        <translation>Error: esperando a la simulación</translation>
    </message>
    <message>
        <source>Error %1 m, %2 of the largest deflection</source>
        <translation>Error %1 m, %2 del mayor desplazamiento</translation>
    </message>
    <message>
        <source>Error: the reference is on its way</source>
        <translation>Error: la referencia está en camino</translation>
    </message>
    <message>
        <source>Error against the reference %1 m, %2 of the largest deflection</source>
        <translation>Error respecto a la referencia %1 m, %2 del mayor desplazamiento</translation>
    </message>
</context>
<context>
    <name>zv::AnalysisDock</name>
    <message>
        <source>Analysis</source>
        <extracomment>The analysis view&apos;s title, while no run has an error to show</extracomment>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Normal modes</source>
        <translation>Modos normales</translation>
    </message>
    <message>
        <source>The chain&apos;s normal modes, lowest first, with their angular frequencies in rad/s; the chosen one is the mode to excite</source>
        <translation>Los modos normales de la cadena, del más bajo al más alto, con sus frecuencias angulares en rad/s; el elegido es el modo que se excita</translation>
    </message>
    <message>
        <source>Excite mode</source>
        <extracomment>The button&apos;s name for accessibility tools; it reads &quot;Excite mode 3&quot; on screen</extracomment>
        <translation>Excitar el modo</translation>
    </message>
    <message>
        <source>Set the chain to the chosen mode&apos;s shape; Start then shows that mode alone (while stopped)</source>
        <translation>Dar a la cadena la forma del modo elegido; Iniciar muestra entonces ese modo solo (con la simulación detenida)</translation>
    </message>
    <message>
        <source>Run shown</source>
        <translation>Simulación mostrada</translation>
    </message>
    <message>
        <source>The run whose energies are shown, and the run time of its latest state</source>
        <translation>La simulación cuyas energías se muestran y el tiempo simulado de su último estado</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Energy chart</source>
        <translation>Gráfica de energía</translation>
    </message>
    <message>
        <source>Kinetic, potential and total energy, the driver&apos;s work, the drag losses and the balance (total − driver work + losses) against run time, in J</source>
        <translation>Energía cinética, potencial y total, el trabajo del excitador, las pérdidas por rozamiento y el balance (total − trabajo del excitador + pérdidas) frente al tiempo simulado, en J</translation>
    </message>
    <message>
        <source>%1 in J</source>
        <extracomment>%1 is an energy&apos;s name, as &quot;Kinetic&quot; or &quot;Driver work&quot;</extracomment>
        <translation>%1 en J</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;&amp;#9632;&lt;/span&gt; %2:</source>
        <extracomment>A key beside an energy&apos;s value: %1 the colour of its line, %2 its name</extracomment>
        <translation>&lt;span style=&quot;color:%1&quot;&gt;&amp;#9632;&lt;/span&gt; %2:</translation>
    </message>
    <message>
        <source>Energy per mode</source>
        <translation>Energía por modo</translation>
    </message>
    <message>
        <source>The energy of each normal mode, seen from the anchor, lowest mode left</source>
        <translation>La energía de cada modo normal, vista desde el punto de anclaje, el modo más bajo a la izquierda</translation>
    </message>
    <message>
        <source>Modes and energy</source>
        <translation>Modos y energía</translation>
    </message>
    <message>
        <source>Response</source>
        <extracomment>The page of the chain&apos;s frequency response</extracomment>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Exactitud</translation>
    </message>
    <message>
        <source>Excite mode %1</source>
        <extracomment>The button that sets the chain to the shape of normal mode number %1</extracomment>
        <translation>Excitar el modo %1</translation>
    </message>
    <message>
        <source>Mode %1: %2 rad/s</source>
        <extracomment>An entry of the list of normal modes: %1 its number, %2 its angular frequency</extracomment>
        <translation>Modo %1: %2 rad/s</translation>
    </message>
    <message>
        <source>Analysis — error %1 m</source>
        <extracomment>The analysis view&apos;s title: %1 the run&apos;s latest error</extracomment>
        <translation>Análisis — error %1 m</translation>
    </message>
</context>
<context>
    <name>zv::AnalysisText</name>
    <message>
        <source>This run</source>
        <translation>Esta simulación</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Aún no hay simulación</translation>
    </message>
    <message>
        <source>This run, %1 s</source>
        <extracomment>Whose energies are shown: %1 the run time of the latest, in s</extracomment>
        <translation>Esta simulación, %1 s</translation>
    </message>
    <message>
        <source>Last run, %1 s</source>
        <extracomment>Whose energies are shown once stopped: %1 the run time of the latest, in s</extracomment>
        <translation>Última simulación, %1 s</translation>
    </message>
</context>
<context>
    <name>zv::Canvas</name>
    <message>
        <source>Chain pendulum</source>
        <translation>Péndulo de cadena</translation>
    </message>
    <message>
        <source>The chain hanging from its driven anchor, with the run time as a striped bar along the top edge and the run&apos;s state, time and real-time factor in the top-left corner. While stopped, drag a node with the mouse to set the starting shape. Ctrl+C copies the picture, Ctrl+Shift+C the last run&apos;s node deflections as CSV text. Home straightens the chain; Ctrl+Plus and Ctrl+Minus magnify the drawn deflections.</source>
        <translation>La cadena colgando de su punto de anclaje excitado, con el tiempo simulado como una barra a rayas en el borde superior y el estado, el tiempo y el factor de tiempo real de la simulación en la esquina superior izquierda. Con la simulación detenida, se puede arrastrar una masa con el ratón para fijar la forma inicial. Ctrl+C copia la imagen; Ctrl+Mayús+C, los desplazamientos de las masas de la última simulación como texto CSV. Inicio endereza la cadena; Ctrl+Más y Ctrl+Menos amplían los desplazamientos dibujados.</translation>
    </message>
    <message>
        <source>While stopped, drag a node with the left mouse button to set the starting shape.
Ctrl+C: copy the picture.
Ctrl+Shift+C: copy the run (time and every node&apos;s deflection, the last ten minutes) as CSV text.
Home: straighten the chain. Ctrl++ and Ctrl+-: magnify the deflections as drawn.
F1: help, with every key and what the picture shows.</source>
        <translation>Con la simulación detenida, arrastrar una masa con el botón izquierdo del ratón para fijar la forma inicial.
Ctrl+C: copiar la imagen.
Ctrl+Mayús+C: copiar la simulación (el tiempo y el desplazamiento de cada masa, los últimos diez minutos) como texto CSV.
Inicio: enderezar la cadena. Ctrl++ y Ctrl+-: ampliar los desplazamientos dibujados.
F1: ayuda, con todas las teclas y lo que muestra la imagen.</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The slider that scrubs through the last run&apos;s record.</extracomment>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>The last run&apos;s recorded time: drag to see the chain then (keys , and .)</source>
        <translation>El tiempo grabado de la última simulación: arrastrar para ver la cadena en ese instante (teclas , y .)</translation>
    </message>
</context>
<context>
    <name>zv::CanvasMenu</name>
    <message>
        <source>Straighten the chain</source>
        <extracomment>Every node&apos;s deflection back to zero, the chain hanging straight.</extracomment>
        <translation>Enderezar la cadena</translation>
    </message>
    <message>
        <source>Magnify the deflections</source>
        <extracomment>Draw the nodes&apos; sideways deflections larger than they are.</extracomment>
        <translation>Ampliar los desplazamientos</translation>
    </message>
    <message>
        <source>Reduce the magnification</source>
        <translation>Reducir la ampliación</translation>
    </message>
    <message>
        <source>Deflections at true size</source>
        <translation>Desplazamientos a tamaño real</translation>
    </message>
    <message>
        <source>Copy the set-up as text</source>
        <translation>Copiar la configuración como texto</translation>
    </message>
    <message>
        <source>Paste a set-up</source>
        <translation>Pegar una configuración</translation>
    </message>
    <message>
        <source>Step one frame</source>
        <extracomment>Move a paused run on by one frame of run time.</extracomment>
        <translation>Avanzar un fotograma</translation>
    </message>
</context>
<context>
    <name>zv::ConvergenceChart</name>
    <message>
        <source>Step (s)</source>
        <extracomment>The axis of the integration step, in s</extracomment>
        <translation>Paso (s)</translation>
    </message>
    <message>
        <source>Error at the end (m)</source>
        <translation>Error final (m)</translation>
    </message>
    <message>
        <source>Euler, Float</source>
        <translation>Euler, Simple</translation>
    </message>
    <message>
        <source>Euler, Double</source>
        <translation>Euler, Doble</translation>
    </message>
    <message>
        <source>RK4, Float</source>
        <translation>RK4, Simple</translation>
    </message>
    <message>
        <source>RK4, Double</source>
        <translation>RK4, Doble</translation>
    </message>
    <message>
        <source>Diverged</source>
        <translation>Divergió</translation>
    </message>
    <message>
        <source>Current choice</source>
        <translation>Elección actual</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>Pendiente 1</translation>
    </message>
    <message>
        <source>Slope 4</source>
        <translation>Pendiente 4</translation>
    </message>
</context>
<context>
    <name>zv::EnergyChart</name>
    <message>
        <source>Kinetic</source>
        <extracomment>The kinetic energy of the chain</extracomment>
        <translation>Cinética</translation>
    </message>
    <message>
        <source>Potential</source>
        <extracomment>The potential energy of the chain</extracomment>
        <translation>Potencial</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The total energy of the chain, kinetic and potential</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Driver work</source>
        <extracomment>The energy that the driver has put into the chain</extracomment>
        <translation>Trabajo del excitador</translation>
    </message>
    <message>
        <source>Linear drag loss</source>
        <translation>Pérdida por rozamiento lineal</translation>
    </message>
    <message>
        <source>Quadratic drag loss</source>
        <translation>Pérdida por rozamiento cuadrático</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>Total energy less the driver&apos;s work plus the losses: zero while the run is accurate</extracomment>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation>Tiempo simulado (s)</translation>
    </message>
    <message>
        <source>Energy (J)</source>
        <translation>Energía (J)</translation>
    </message>
</context>
<context>
    <name>zv::ErrorChart</name>
    <message>
        <source>Run time (s)</source>
        <translation>Tiempo simulado (s)</translation>
    </message>
    <message>
        <source>Largest node error (m)</source>
        <translation>Error máximo (m)</translation>
    </message>
    <message>
        <source>Relative error</source>
        <translation>Error relativo</translation>
    </message>
    <message>
        <source>Error (m)</source>
        <translation>Error (m)</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Ayuda de %1</translation>
    </message>
</context>
<context>
    <name>zv::InputDescriptions</name>
    <message>
        <source>Segment count</source>
        <translation>Número de segmentos</translation>
    </message>
    <message>
        <source>Segment count: the number of segments in the chain; resonance presets are offered up to 9 segments</source>
        <translation>Número de segmentos: cuántos segmentos tiene la cadena; se ofrecen valores predefinidos de resonancia hasta 9 segmentos</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>Longitud del segmento</translation>
    </message>
    <message>
        <source>Segment length in m: the distance between neighbouring nodes</source>
        <translation>Longitud del segmento en m: la distancia entre masas vecinas</translation>
    </message>
    <message>
        <source>Node mass</source>
        <translation>Masa puntual</translation>
    </message>
    <message>
        <source>Node mass in kg: the mass of each node</source>
        <translation>Masa puntual en kg: la masa de cada una de las masas de la cadena</translation>
    </message>
    <message>
        <source>Node radius</source>
        <translation>Radio de la masa</translation>
    </message>
    <message>
        <source>Node radius in m: the size of each node, which sets its drag in the fluid</source>
        <translation>Radio de la masa en m: el tamaño de cada masa, que determina su rozamiento en el fluido</translation>
    </message>
    <message>
        <source>Angular frequency preset</source>
        <translation>Valor predefinido de la frecuencia angular</translation>
    </message>
    <message>
        <source>Angluar frequency</source>
        <extracomment>The label of the driver&apos;s angular frequency, over its presets and its value.</extracomment>
        <translation>Frecuencia angular</translation>
    </message>
    <message>
        <source>Angular frequency preset: Custom, or a resonance of the chain for the current segment count and length, which sets the angular frequency</source>
        <translation>Valor predefinido de la frecuencia angular: Personalizada, o una resonancia de la cadena para el número y la longitud de segmentos actuales, que fija la frecuencia angular</translation>
    </message>
    <message>
        <source>Angular frequency</source>
        <translation>Frecuencia angular</translation>
    </message>
    <message>
        <source>Angular frequency in rad/s: how fast the driver shakes the anchor</source>
        <translation>Frecuencia angular en rad/s: con qué rapidez sacude el excitador el punto de anclaje</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Amplitude in m: how far the driver moves the anchor to either side</source>
        <translation>Amplitud en m: cuánto desplaza el excitador el punto de anclaje hacia cada lado</translation>
    </message>
    <message>
        <source>Viscosity</source>
        <translation>Viscosidad</translation>
    </message>
    <message>
        <source>Viscosity in Pa·s: the fluid&apos;s dynamic viscosity, a drag in proportion to speed</source>
        <translation>Viscosidad en Pa·s: la viscosidad dinámica del fluido, un rozamiento proporcional a la velocidad</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Density in kg/m³: the fluid&apos;s density, a drag in proportion to speed squared</source>
        <translation>Densidad en kg/m³: la densidad del fluido, un rozamiento proporcional al cuadrado de la velocidad</translation>
    </message>
    <message>
        <source>Integrator</source>
        <extracomment>The integration method, Euler or RK4.</extracomment>
        <translation>Integrador</translation>
    </message>
    <message>
        <source>Integrator: Euler (first order) or RK4 (classical fourth-order Runge-Kutta)</source>
        <translation>Integrador: Euler (primer orden) o RK4 (Runge-Kutta clásico de cuarto orden)</translation>
    </message>
    <message>
        <source>Precision</source>
        <extracomment>The floating-point precision of the integration, Float or Double.</extracomment>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Precision: the integration&apos;s arithmetic, Float (single) or Double</source>
        <translation>Precisión: la aritmética de la integración, Simple (precisión simple) o Doble</translation>
    </message>
    <message>
        <source>Integration step</source>
        <translation>Paso de integración</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The label of the integration step 2^-k s, not a step of the run.</extracomment>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Integration step 2^-k s, set by k from 6 (15.625 ms) to 16 (about 0.0153 ms): smaller steps are more accurate and cost more computing time</source>
        <translation>Paso de integración 2^-k s, fijado por k de 6 (15.625 ms) a 16 (unos 0.0153 ms): los pasos más pequeños son más exactos y cuestan más tiempo de cálculo</translation>
    </message>
</context>
<context>
    <name>zv::Interface</name>
    <message>
        <source>Integration step 2^-%1 s = %2 ms</source>
        <extracomment>The step&apos;s tooltip: %1 the exponent k, %2 the step in milliseconds.</extracomment>
        <translation>Paso de integración 2^-%1 s = %2 ms</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a run, or resumes a paused one.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button that ends the run.</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that holds the run.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The button that shows and hides the analysis view.</extracomment>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Pendulum properties</source>
        <translation>Propiedades del péndulo</translation>
    </message>
    <message>
        <source>Driver properties.</source>
        <translation>Propiedades del excitador</translation>
    </message>
    <message>
        <source>Fluid properties</source>
        <translation>Propiedades del fluido</translation>
    </message>
    <message>
        <source>Integrator properties</source>
        <translation>Propiedades del integrador</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The first entry of the angular frequency&apos;s presets: a frequency of the user&apos;s own.</extracomment>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Euler</source>
        <extracomment>The explicit Euler method, by its name; usually kept as it is.</extracomment>
        <translation>Euler</translation>
    </message>
    <message>
        <source>RK4</source>
        <extracomment>The classical fourth-order Runge-Kutta method, by its usual short name.</extracomment>
        <translation>RK4</translation>
    </message>
    <message>
        <source>Float</source>
        <extracomment>The floating-point precision: single precision (32 bits), as C&apos;s float.</extracomment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <extracomment>The floating-point precision: double precision (64 bits), as C&apos;s double.</extracomment>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Start the simulation, or resume it after Pause (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Space.</extracomment>
        <translation>Iniciar la simulación o reanudarla tras una pausa (%1)</translation>
    </message>
    <message>
        <source>Stop the simulation and return the chain to its set-up configuration (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Esc.</extracomment>
        <translation>Detener la simulación y devolver la cadena a su configuración (%1)</translation>
    </message>
    <message>
        <source>Pause the simulation; Start resumes it (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Space.</extracomment>
        <translation>Pausar la simulación; Iniciar la reanuda (%1)</translation>
    </message>
    <message>
        <source>Show or hide the analysis: the chain&apos;s normal modes, where its energy goes and its response to the driver (%1)</source>
        <extracomment>%1: the key that does the same, e.g. F2.</extracomment>
        <translation>Mostrar u ocultar el análisis: los modos normales de la cadena, adónde va su energía y su respuesta al excitador (%1)</translation>
    </message>
    <message>
        <source>Resonance %1</source>
        <extracomment>Entry k of the angular frequency&apos;s presets: the chain&apos;s k-th resonance.</extracomment>
        <translation>Resonancia %1</translation>
    </message>
</context>
<context>
    <name>zv::ModeBars</name>
    <message>
        <source>No run</source>
        <extracomment>In place of the bars of the energy per mode, before any run</extracomment>
        <translation>Sin simulación</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <extracomment>Above the bars: %1 the largest mode&apos;s energy, as &quot;1.0854 J&quot;</extracomment>
        <translation>Máxima: %1</translation>
    </message>
</context>
<context>
    <name>zv::MotionChart</name>
    <message>
        <source>x (m)</source>
        <extracomment>The axis of the sideways deflection x, in m</extracomment>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>Driver, last run</source>
        <extracomment>A legend entry: the driver&apos;s deflection in the run that has stopped</extracomment>
        <translation>Excitador, anterior</translation>
    </message>
    <message>
        <source>Node %1, last run</source>
        <extracomment>A legend entry: the deflection of node number %1 in the run that has stopped</extracomment>
        <translation>Masa %1, anterior</translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation>Tiempo simulado (s)</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>A legend entry: the driver&apos;s (the anchor&apos;s) deflection</extracomment>
        <translation>Excitador</translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>A legend entry: the picked node&apos;s deflection, before its number is known</extracomment>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Node %1</source>
        <extracomment>A legend entry naming the chain&apos;s node number %1, counted from the top</extracomment>
        <translation>Masa %1</translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m, phase %5° against the driver.</source>
        <extracomment>%1 the node&apos;s name as the legend names it, as &quot;Node 3&quot;</extracomment>
        <translation>%1: periodo %2 s (ω %3 rad/s), amplitud %4 m, fase %5° respecto al excitador.</translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m, not yet swinging with the driver.</source>
        <translation>%1: periodo %2 s (ω %3 rad/s), amplitud %4 m, aún sin oscilar con el excitador.</translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m.</source>
        <translation>%1: periodo %2 s (ω %3 rad/s), amplitud %4 m.</translation>
    </message>
    <message>
        <source>Driver: period %1 s (ω %2 rad/s).</source>
        <translation>Excitador: periodo %1 s (ω %2 rad/s).</translation>
    </message>
    <message>
        <source>Exact, linear, at %1 rad/s (period %2 s): amplitude %3 m, phase %4°.</source>
        <translation>Respuesta lineal exacta a %1 rad/s (periodo %2 s): amplitud %3 m, fase %4°.</translation>
    </message>
</context>
<context>
    <name>zv::MotionMeasure</name>
    <message>
        <source>Not enough motion to measure: the node is at rest.</source>
        <translation>No hay movimiento suficiente para medir: la masa está en reposo.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the node in the last %1 s.</source>
        <extracomment>Shown on the motion plot; %1 is the plot&apos;s span in seconds.</extracomment>
        <translation>No hay movimiento suficiente para medir: menos de un periodo completo de la masa en los últimos %1 s.</translation>
    </message>
    <message>
        <source>The node swings too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>La masa oscila demasiado rápido para medirla con las muestras de la gráfica; ralentice la simulación.</translation>
    </message>
    <message>
        <source>Nothing to measure: the node&apos;s deflection is no longer a finite number.</source>
        <translation>Nada que medir: el desplazamiento de la masa ya no es un número finito.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: the driver is at rest.</source>
        <translation>No hay movimiento suficiente para medir: el excitador está en reposo.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the driver in the last %1 s.</source>
        <extracomment>Shown on the motion plot; %1 is the plot&apos;s span in seconds.</extracomment>
        <translation>No hay movimiento suficiente para medir: menos de un periodo completo del excitador en los últimos %1 s.</translation>
    </message>
    <message>
        <source>The driver moves too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>El excitador se mueve demasiado rápido para medirlo con las muestras de la gráfica; ralentice la simulación.</translation>
    </message>
    <message>
        <source>Nothing to measure: the driver&apos;s deflection is no longer a finite number.</source>
        <translation>Nada que medir: el desplazamiento del excitador ya no es un número finito.</translation>
    </message>
</context>
<context>
    <name>zv::ResponseChart</name>
    <message>
        <source>Not settled</source>
        <extracomment>A legend entry: measured points that had not settled when the measurement stopped</extracomment>
        <translation>No estabilizado</translation>
    </message>
    <message>
        <source>Angular frequency (rad/s)</source>
        <translation>Frecuencia angular (rad/s)</translation>
    </message>
    <message>
        <source>Amplitude (m)</source>
        <translation>Amplitud (m)</translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <extracomment>The axis of the phase against the driver, in degrees</extracomment>
        <translation>Fase (°)</translation>
    </message>
    <message>
        <source>Bottom node</source>
        <extracomment>A legend entry: the response of the chain&apos;s lowest node</extracomment>
        <translation>Masa inferior</translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>A legend entry: the response of the node picked on the page, before its number is known</extracomment>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A legend entry: the picked node&apos;s phase against the driver</extracomment>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>A legend entry: the amplitudes measured by integrating the equations</extracomment>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Node %1</source>
        <extracomment>A legend entry naming the chain&apos;s node number %1, counted from the top</extracomment>
        <translation>Masa %1</translation>
    </message>
</context>
<context>
    <name>zv::ResponsePage</name>
    <message>
        <source>Whole range</source>
        <extracomment>The button that shows the whole range of driving frequencies again after a zoom</extracomment>
        <translation>Rango completo</translation>
    </message>
    <message>
        <source>Show the whole range of driving frequencies again (or double-click the plot); the wheel zooms about the pointer, a drag with the right button zooms to a range</source>
        <translation>Mostrar de nuevo todo el rango de frecuencias de excitación (o hacer doble clic en la gráfica); la rueda amplía en torno al puntero, arrastrar con el botón derecho amplía a un rango</translation>
    </message>
    <message>
        <source>Settled: %1, capped: %2, below resolution: %3.</source>
        <translation>Estabilizadas: %1, al límite de tiempo: %2, bajo la resolución: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lie below what the precision resolves and are not drawn.</source>
        <translation>
            <numerusform>%n queda por debajo de lo que resuelve la precisión y no se dibuja.</numerusform>
            <numerusform>%n quedan por debajo de lo que resuelve la precisión y no se dibujan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Frequency response</source>
        <translation>Respuesta en frecuencia</translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>The input of the node, counted from the top, whose response and motion are drawn</extracomment>
        <translation>Masa</translation>
    </message>
    <message>
        <source>The node whose response and motion are drawn beside the bottom node&apos;s, counted from the top</source>
        <translation>La masa cuya respuesta y movimiento se dibujan junto a los de la masa inferior, contada desde arriba</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A check box: draw the node&apos;s phase against the driver</extracomment>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Draw the node&apos;s phase against the driver, in degrees (right axis): 0 in phase, −90 a quarter period behind</source>
        <translation>Dibujar la fase de la masa respecto al excitador, en grados (eje derecho): 0 en fase, −90 un cuarto de periodo de retraso</translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>The button that starts measuring the response (a verb)</extracomment>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Integrate the chain&apos;s equations, both drags included, with the panel&apos;s integrator, precision and step, at frequencies denser near the modes, each from rest until it settles</source>
        <translation>Integrar las ecuaciones de la cadena, con ambos rozamientos, con el integrador, la precisión y el paso del panel, en frecuencias más densas cerca de los modos, cada una desde el reposo hasta que se estabiliza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops the measurement</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the measurement</source>
        <translation>Detener la medición</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Progreso de la medición</translation>
    </message>
    <message>
        <source>Frequencies measured of those to measure</source>
        <translation>Frecuencias medidas de las que hay que medir</translation>
    </message>
    <message>
        <source>Response chart</source>
        <translation>Gráfica de respuesta</translation>
    </message>
    <message>
        <source>Steady-state amplitude against the driving frequency; dashed lines mark the normal modes, the red line the driver. Click or drag while stopped to set the driver&apos;s frequency</source>
        <translation>Amplitud en régimen estacionario frente a la frecuencia de excitación; las líneas discontinuas marcan los modos normales, la línea roja el excitador. Con la simulación detenida, hacer clic o arrastrar para fijar la frecuencia del excitador</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Motion chart</source>
        <translation>Gráfica de movimiento</translation>
    </message>
    <message>
        <source>The driver&apos;s deflection and the node&apos;s over the last 10 s of run time: in phase below a resonance, a quarter period behind at it, opposite above it</source>
        <translation>El desplazamiento del excitador y el de la masa durante los últimos 10 s de tiempo simulado: en fase por debajo de una resonancia, un cuarto de periodo de retraso en ella, en oposición por encima</translation>
    </message>
    <message>
        <source>Motion measured</source>
        <translation>Movimiento medido</translation>
    </message>
    <message>
        <source>The chosen node&apos;s period, angular frequency, amplitude and phase against the driver over its last whole periods, and the driver&apos;s, beside the exact linear response</source>
        <translation>El periodo, la frecuencia angular, la amplitud y la fase respecto al excitador de la masa elegida en sus últimos periodos completos, y los del excitador, junto a la respuesta lineal exacta</translation>
    </message>
    <message>
        <source>Slower</source>
        <extracomment>The button that halves the run&apos;s speed</extracomment>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Halve the run&apos;s speed, down to 1/8× (key [)</source>
        <translation>Reducir a la mitad la velocidad de la simulación, hasta 1/8× (tecla [)</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>The button that doubles the run&apos;s speed</extracomment>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Double the run&apos;s speed, up to 8× (key ])</source>
        <translation>Duplicar la velocidad de la simulación, hasta 8× (tecla ])</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The button that advances a paused run by one frame (not the integration step)</extracomment>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Advance the paused run by one frame of run time (key .)</source>
        <translation>Avanzar la simulación en pausa un fotograma de tiempo simulado (tecla .)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>The run&apos;s speed: run seconds per second of the clock</source>
        <translation>La velocidad de la simulación: segundos simulados por segundo de reloj</translation>
    </message>
    <message>
        <source>Real time</source>
        <extracomment>The run&apos;s speed: one run second per second of the clock</extracomment>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Exact for the linear model: the linear drag (viscosity) is included, the quadratic drag (density) is left out.</source>
        <translation>Exacta para el modelo lineal: incluye el rozamiento lineal (viscosidad) y omite el cuadrático (densidad).</translation>
    </message>
    <message>
        <source>The driver stands still (amplitude 0): set its amplitude to see the response.</source>
        <translation>El excitador está quieto (amplitud 0): fije su amplitud para ver la respuesta.</translation>
    </message>
    <message>
        <source>Without viscosity the amplitude grows without bound at a resonance: the peaks are cut off at the top.</source>
        <translation>Sin viscosidad, la amplitud crece sin límite en una resonancia: los picos se recortan por arriba.</translation>
    </message>
    <message>
        <source>Peaks above a thousand times the driver&apos;s amplitude are cut off at the top.</source>
        <translation>Los picos por encima de mil veces la amplitud del excitador se recortan por arriba.</translation>
    </message>
    <message>
        <source>With density the measured peaks fall below the curve: the quadratic drag, growing with the square of the speed, damps the large swings at a resonance most.</source>
        <translation>Con densidad, los picos medidos quedan por debajo de la curva: el rozamiento cuadrático, que crece con el cuadrado de la velocidad, amortigua sobre todo las grandes oscilaciones en una resonancia.</translation>
    </message>
    <message>
        <source>The driver stands still: set its amplitude above 0 to measure.</source>
        <translation>El excitador está quieto: fije su amplitud por encima de 0 para medir.</translation>
    </message>
    <message>
        <source>Without viscosity or density the chain cannot reach a steady state: its amplitude grows without bound at a resonance. Set a viscosity or a density to measure.</source>
        <translation>Sin viscosidad ni densidad, la cadena no puede alcanzar un régimen estacionario: su amplitud crece sin límite en una resonancia. Fije una viscosidad o una densidad para medir.</translation>
    </message>
    <message numerus="yes">
        <source>Measuring %n frequencies, each from the chain&apos;s linear steady state until it settles…</source>
        <translation>
            <numerusform>Midiendo %n frecuencia, desde el régimen estacionario lineal de la cadena hasta que se estabiliza…</numerusform>
            <numerusform>Midiendo %n frecuencias, cada una desde el régimen estacionario lineal de la cadena hasta que se estabiliza…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %n frequencies.</source>
        <translation>
            <numerusform>Medición cancelada tras %1 de %n frecuencia.</numerusform>
            <numerusform>Medición cancelada tras %1 de %n frecuencias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured %n frequencies.</source>
        <translation>
            <numerusform>Se midió %n frecuencia.</numerusform>
            <numerusform>Se midieron %n frecuencias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not settle within %1 s of simulated time.</source>
        <extracomment>%n how many of the measured frequencies, %1 the time cap in seconds</extracomment>
        <translation>
            <numerusform>%n no se estabilizó en %1 s de tiempo simulado.</numerusform>
            <numerusform>%n no se estabilizaron en %1 s de tiempo simulado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n diverged: choose RK4 or a smaller step.</source>
        <extracomment>%n how many of the measured frequencies</extracomment>
        <translation>
            <numerusform>%n divergió: elija RK4 o un paso más pequeño.</numerusform>
            <numerusform>%n divergieron: elija RK4 o un paso más pequeño.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::RunNotices</name>
    <message>
        <source>Double-precision time limit reached at %1 s: the simulated time can no longer advance with this step. Press Stop, choose a coarser step, then Start.</source>
        <extracomment>Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>Límite de tiempo de la precisión doble alcanzado en %1 s: el tiempo simulado ya no puede avanzar con este paso. Pulse Detener, elija un paso mayor y pulse Iniciar.</translation>
    </message>
    <message>
        <source>Single-precision time limit reached at %1 s: the simulated time can no longer advance with this step. Press Stop, choose &quot;Double&quot; precision or a coarser step, then Start.</source>
        <extracomment>&quot;Double&quot; is the panel&apos;s precision choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Límite de tiempo de la precisión simple alcanzado en %1 s: el tiempo simulado ya no puede avanzar con este paso. Pulse Detener, elija la precisión «Doble» o un paso mayor y pulse Iniciar.</translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the numbers grew without bound. Press Stop, choose a smaller step, then Start.</source>
        <extracomment>Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>El método divergió en %1 s: los números crecieron sin límite. Pulse Detener, elija un paso más pequeño y pulse Iniciar.</translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the numbers grew without bound. Press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>&quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>El método divergió en %1 s: los números crecieron sin límite. Pulse Detener, elija «RK4» o un paso más pequeño y pulse Iniciar.</translation>
    </message>
    <message>
        <source>At %1 s the chain swung out to %2 times its length, far beyond the small swings its equations describe. Press Stop, choose a smaller step or some viscosity, then Start.</source>
        <extracomment>%2 is a whole number. Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>En %1 s la cadena se apartó hasta %2 veces su longitud, mucho más allá de las pequeñas oscilaciones que describen sus ecuaciones. Pulse Detener, elija un paso más pequeño o algo de viscosidad y pulse Iniciar.</translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the chain swung out to %2 times its length, far beyond the small swings its equations describe. Press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>%2 is a whole number. &quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>El método divergió en %1 s: la cadena se apartó hasta %2 veces su longitud, mucho más allá de las pequeñas oscilaciones que describen sus ecuaciones. Pulse Detener, elija «RK4» o un paso más pequeño y pulse Iniciar.</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. &quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Simulación inexacta desde %1 s: la energía de la cadena ya no cuadra con el trabajo del excitador y las pérdidas por rozamiento (difiere en más del %2 % de la mayor energía de la simulación), así que lo que se ve es el error del método, no el movimiento de la cadena. Para ver el movimiento real, pulse Detener, elija «RK4» o un paso más pequeño y pulse Iniciar.</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;Double&quot; precision or a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. &quot;Double&quot; is the panel&apos;s precision choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Simulación inexacta desde %1 s: la energía de la cadena ya no cuadra con el trabajo del excitador y las pérdidas por rozamiento (difiere en más del %2 % de la mayor energía de la simulación), así que lo que se ve es el error del método, no el movimiento de la cadena. Para ver el movimiento real, pulse Detener, elija la precisión «Doble» o un paso más pequeño y pulse Iniciar.</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>Simulación inexacta desde %1 s: la energía de la cadena ya no cuadra con el trabajo del excitador y las pérdidas por rozamiento (difiere en más del %2 % de la mayor energía de la simulación), así que lo que se ve es el error del método, no el movimiento de la cadena. Para ver el movimiento real, pulse Detener, elija un paso más pequeño y pulse Iniciar.</translation>
    </message>
    <message>
        <source>Slow motion: this computer cannot integrate the chain in real time, so the run shows %1% of real time. Fewer segments or a coarser step run faster.</source>
        <extracomment>%1 is a whole percentage.</extracomment>
        <translation>Cámara lenta: este equipo no puede integrar la cadena en tiempo real, así que la simulación muestra el %1 % del tiempo real. Con menos segmentos o un paso mayor, la simulación va más rápido.</translation>
    </message>
    <message>
        <source>Slow motion: this computer cannot integrate the chain at %1, so the run shows %2% of that speed. Fewer segments, a coarser step or a lower speed run faster.</source>
        <extracomment>%1 is the chosen speed as the status line shows it, e.g. &quot;2× speed&quot; or &quot;1/4× speed&quot;; %2 a whole percentage.</extracomment>
        <translation>Cámara lenta: este equipo no puede integrar la cadena a %1, así que la simulación muestra el %2 % de esa velocidad. Con menos segmentos, un paso mayor o una velocidad menor, la simulación va más rápido.</translation>
    </message>
    <message>
        <source>Nothing moves: the chain hangs straight and the driver stands still. Drag a node with the mouse while stopped, excite a mode in the analysis view (F2) or set the driver&apos;s amplitude, then Start.</source>
        <extracomment>F2 is the key that opens the analysis view; Start is the panel&apos;s button: use its label as the translated panel shows it.</extracomment>
        <translation>Nada se mueve: la cadena cuelga recta y el excitador está quieto. Con la simulación detenida, arrastre una masa con el ratón, excite un modo en la vista de análisis (F2) o fije la amplitud del excitador, y luego pulse Iniciar.</translation>
    </message>
    <message>
        <source>%1× speed</source>
        <extracomment>The chosen time scale in the status line: the run goes %1 times as fast as real time (%1 is 2, 4 or 8).</extracomment>
        <translation>velocidad %1×</translation>
    </message>
    <message>
        <source>1/%1× speed</source>
        <extracomment>The chosen time scale in the status line: the run goes at 1/%1 of real time (%1 is 2, 4 or 8).</extracomment>
        <translation>velocidad 1/%1×</translation>
    </message>
</context>
<context>
    <name>zv::SetupExchange</name>
    <message>
        <source>Paste a set-up</source>
        <translation>Pegar una configuración</translation>
    </message>
    <message>
        <source>The set-up was not pasted; nothing has changed.</source>
        <translation>La configuración no se pegó; no ha cambiado nada.</translation>
    </message>
    <message>
        <source>A set-up can be pasted only while no run is active: stop the run first.</source>
        <translation>Solo se puede pegar una configuración cuando no hay ninguna simulación activa: detenga primero la simulación.</translation>
    </message>
</context>
<context>
    <name>zv::SetupText</name>
    <message>
        <source>This text is not a Chain Pendulum set-up: its first line should read “%1”.</source>
        <extracomment>%1 is the first line of every set-up text, &quot;Chain Pendulum set-up, version 1&quot;, which stays English: the program reads it.</extracomment>
        <translation>Este texto no es una configuración del péndulo de cadena: su primera línea debería ser «%1».</translation>
    </message>
    <message>
        <source>This set-up is of format version “%1”, which this program cannot read; it reads version %2.</source>
        <extracomment>%1 is the version the text&apos;s first line gives, %2 the one this program reads.</extracomment>
        <translation>Esta configuración tiene la versión de formato «%1», que este programa no puede leer; lee la versión %2.</translation>
    </message>
    <message>
        <source>Line %1 is not of the form “name = value”: “%2”.</source>
        <extracomment>%1 is a line number, %2 the line. &quot;name = value&quot; shows the form of a set-up line.</extracomment>
        <translation>La línea %1 no tiene la forma «nombre = valor»: «%2».</translation>
    </message>
    <message>
        <source>Line %1 names no input of a set-up: “%2”.</source>
        <extracomment>%1 is a line number, %2 the name the line gives.</extracomment>
        <translation>La línea %1 no nombra ningún parámetro de una configuración: «%2».</translation>
    </message>
    <message>
        <source>Line %1 gives “%2” a second time; it was given on line %3.</source>
        <extracomment>%1 and %3 are line numbers, %2 a field name of the set-up text, which stays English.</extracomment>
        <translation>La línea %1 da «%2» por segunda vez; ya se dio en la línea %3.</translation>
    </message>
    <message>
        <source>The set-up has no “%1” line.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>A la configuración le falta la línea «%1».</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8, so it is not a set-up.</source>
        <translation>El texto no es UTF-8 válido, así que no es una configuración.</translation>
    </message>
    <message>
        <source>“%1” has no value.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English: the text holds it so.</extracomment>
        <translation>«%1» no tiene valor.</translation>
    </message>
    <message>
        <source>“%1” takes no unit; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 what the text gives after the number.</extracomment>
        <translation>«%1» no lleva unidad; el texto da «%2».</translation>
    </message>
    <message>
        <source>“%1” is in %2; the text gives “%3”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 its unit symbol (m, kg, rad/s, Pa·s, kg/m³, s); %3 what the text gives after the number.</extracomment>
        <translation>«%1» se expresa en %2; el texto da «%3».</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3; the text gives %4.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 to %4 are numbers.</extracomment>
        <translation>«%1» debe estar entre %2 y %3; el texto da %4.</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3 %4; the text gives %5.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2, %3 and %5 are numbers, %4 the unit symbol (m, kg, rad/s, Pa·s, kg/m³).</extracomment>
        <translation>«%1» debe estar entre %2 y %3 %4; el texto da %5.</translation>
    </message>
    <message>
        <source>“%1” must be a finite number; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>«%1» debe ser un número finito; el texto da «%2».</translation>
    </message>
    <message>
        <source>“%1” must be a whole number from %2 to %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>«%1» debe ser un número entero entre %2 y %3; el texto da «%4».</translation>
    </message>
    <message>
        <source>“%1” must be 2^-k s with k a whole number from %2 to %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; &quot;2^-k s&quot; is how the text writes a step, k a whole number, s seconds.</extracomment>
        <translation>«%1» debe ser 2^-k s con k un número entero entre %2 y %3; el texto da «%4».</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, %2 and %3 the two values it accepts (Euler or RK4, Float or Double): all stay English, as the text holds them.</extracomment>
        <translation>«%1» debe ser %2 o %3; el texto da «%4».</translation>
    </message>
    <message>
        <source>“%1” must give as many values as there are segments, %2, from the top node down (the anchor&apos;s is always 0); the text gives %3.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>«%1» debe dar tantos valores como segmentos hay, %2, de la masa superior hacia abajo (el del punto de anclaje siempre es 0); el texto da %3.</translation>
    </message>
    <message>
        <source>Deflections are in m; the text gives “%1” for node %2.</source>
        <extracomment>m is the unit symbol metre, as the text writes it.</extracomment>
        <translation>Los desplazamientos se expresan en m; el texto da «%1» para la masa %2.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a finite number; the text gives “%2”.</source>
        <translation>El desplazamiento de la masa %1 debe ser un número finito; el texto da «%2».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a number; the text gives “%2”.</source>
        <translation>El desplazamiento de la masa %1 debe ser un número; el texto da «%2».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be from %2 to %3 m (the segment count times the longest segment length to either side); the text gives %4.</source>
        <translation>El desplazamiento de la masa %1 debe estar entre %2 y %3 m (el número de segmentos por la mayor longitud de segmento, hacia cada lado); el texto da %4.</translation>
    </message>
    <message>
        <source>“%1” must be a number; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>«%1» debe ser un número; el texto da «%2».</translation>
    </message>
    <message>
        <source>The text is longer than any set-up can be (at most %1 bytes).</source>
        <translation>El texto es más largo de lo que puede ser una configuración (como máximo %1 bytes).</translation>
    </message>
    <message>
        <source>The text holds a NUL character on line %1: it is binary data, not a set-up.</source>
        <translation>El texto contiene un carácter NUL en la línea %1: son datos binarios, no una configuración.</translation>
    </message>
    <message>
        <source>The text holds the control character U+%1 on line %2, which no set-up holds.</source>
        <extracomment>%1 is the character&apos;s code in hexadecimal, %2 a line number.</extracomment>
        <translation>El texto contiene el carácter de control U+%1 en la línea %2, que ninguna configuración contiene.</translation>
    </message>
</context>
<context>
    <name>zv::StatusReadout</name>
    <message>
        <source>Replay</source>
        <extracomment>The readout&apos;s state line: the last run&apos;s record is being shown.</extracomment>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Frozen</source>
        <extracomment>The readout&apos;s state line: the run reached its time limit or diverged and can no longer move.</extracomment>
        <translation>Congelada</translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>The readout&apos;s state line: the run goes.</extracomment>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The readout&apos;s state line: the run is held.</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The readout&apos;s state line: no run is active.</extracomment>
        <translation>Detenida</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The run time; %1 the seconds as &quot;12.34&quot;, s the unit symbol.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>deflections ×%1</source>
        <extracomment>The deflections are drawn %1 times their true size.</extracomment>
        <translation>desplazamientos ×%1</translation>
    </message>
    <message>
        <source>F1: help</source>
        <extracomment>The key F1 opens the help.</extracomment>
        <translation>F1: ayuda</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>The real-time factor: %1 simulated seconds per wall-clock second, as &quot;1.00&quot;.</extracomment>
        <translation>%1× tiempo real</translation>
    </message>
</context>
<context>
    <name>zv::TimeMarker</name>
    <message>
        <source>Replay</source>
        <extracomment>A chart&apos;s legend entry: the line at the instant a replay of the last run shows</extracomment>
        <translation>Repetición</translation>
    </message>
</context>
</TS>
