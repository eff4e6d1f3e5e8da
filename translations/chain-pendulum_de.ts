<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpText</name>
    <message>
        <source>%1 to %2 %3, at first %4</source>
        <translation>%1 bis %2 %3, anfangs %4</translation>
    </message>
    <message>
        <source>%1 to %2, at first %3</source>
        <translation>%1 bis %2, anfangs %3</translation>
    </message>
    <message>
        <source>k from %1 to %2, at first %3</source>
        <translation>k von %1 bis %2, anfangs %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, e.g. &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
    <message>
        <source>The readout and the notices</source>
        <translation>Die Anzeige und die Hinweise</translation>
    </message>
    <message>
        <source>The button bar</source>
        <translation>Die Schaltflächenleiste</translation>
    </message>
    <message>
        <source>Inputs and their units</source>
        <translation>Eingaben und ihre Einheiten</translation>
    </message>
    <message>
        <source>What the picture shows</source>
        <translation>Was das Bild zeigt</translation>
    </message>
    <message>
        <source>The analysis view</source>
        <translation>Die Analyseansicht</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>The keys work wherever the keyboard focus is in the main window, except where a row names the canvas.</source>
        <translation>Die Tasten wirken überall im Hauptfenster, wo auch immer der Tastaturfokus liegt, außer wo eine Zeile die Zeichenfläche nennt.</translation>
    </message>
    <message>
        <source>Opens this help, or brings it to the front.</source>
        <translation>Öffnet diese Hilfe oder holt sie in den Vordergrund.</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar.</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Presses Start or Pause, whichever is offered, but on a button or the &amp;quot;Phase&amp;quot; box of the analysis view: there Space presses the button or ticks the box.</source>
        <translation>Drückt Start oder Pause, je nachdem, was angeboten wird, außer auf einer Schaltfläche oder dem Kästchen &amp;quot;Phase&amp;quot; der Analyseansicht: Dort drückt die Leertaste die Schaltfläche oder setzt das Häkchen.</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>The key, as the keyboard labels it.</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Presses Stop: the run ends and the chain returns to the one you set up.</source>
        <translation>Drückt Stopp: Der Lauf endet, und die Kette kehrt in die eingestellte Form zurück.</translation>
    </message>
    <message>
        <source>Shows or hides the analysis view, as the &amp;quot;Analysis&amp;quot; button does.</source>
        <translation>Zeigt oder verbirgt die Analyseansicht, wie die Schaltfläche &amp;quot;Analyse&amp;quot;.</translation>
    </message>
    <message>
        <source>[ and ]</source>
        <extracomment>The bracket keys.</extracomment>
        <translation>[ und ]</translation>
    </message>
    <message>
        <source>Halve and double the run&apos;s speed, 1/8× to 8×, shown in the readout.</source>
        <translation>Halbieren bzw. verdoppeln das Tempo des Laufs, 1/8× bis 8×, zu sehen in der Anzeige.</translation>
    </message>
    <message>
        <source>Steps a paused run by one frame of run time, 1/30 s at the speed chosen: the chain, the time bar, the readout, the analysis view and the copied run follow. Never past a freeze or the time limit; not in a number field. The canvas&apos;s context menu has it as %1, the analysis view as &amp;quot;Step&amp;quot;.</source>
        <translation>Schaltet einen pausierten Lauf um ein Bild Laufzeit weiter, 1/30 s beim gewählten Tempo: Die Kette, die Zeitleiste, die Anzeige, die Analyseansicht und der kopierte Lauf folgen. Nie über ein Einfrieren oder die Zeitgrenze hinaus; nicht in einem Zahlenfeld. Im Kontextmenü der Zeichenfläche heißt der Befehl &amp;quot;%1&amp;quot;, in der Analyseansicht &amp;quot;Schritt&amp;quot;.</translation>
    </message>
    <message>
        <source>, and .</source>
        <extracomment>The comma and full-stop keys.</extracomment>
        <translation>, und .</translation>
    </message>
    <message>
        <source>After Stop or while paused: replay the last run a recorded frame back and on (the first , shows the frame before the last). The slider along the canvas&apos;s bottom edge scrubs through it too; the readout then says &amp;quot;Replay&amp;quot; with the time, and a red line marks the same instant on the energy chart and the motion plot. Start leaves the replay; the set-up stays as it was.</source>
        <translation>Nach Stopp oder während der Pause: gehen im letzten Lauf ein aufgezeichnetes Bild zurück bzw. vor (das erste Drücken von , zeigt das Bild vor dem letzten). Auch der Schieberegler am unteren Rand der Zeichenfläche fährt durch die Aufzeichnung; die Anzeige zeigt dann &amp;quot;Wiedergabe&amp;quot; mit der Zeit, und eine rote Linie markiert denselben Zeitpunkt im Energiediagramm und im Bewegungsdiagramm. Start beendet die Wiedergabe; der Aufbau bleibt, wie er war.</translation>
    </message>
    <message>
        <source>%1: every deflection of the set-up chain back to zero, the chain hanging straight. Only while stopped; it reaches nodes dragged off the canvas too. In a number field Home moves the cursor instead.</source>
        <translation>%1: jede Auslenkung der eingestellten Kette zurück auf null, die Kette hängt gerade. Nur im gestoppten Zustand; erreicht auch Punkte, die über den Rand der Zeichenfläche hinausgezogen wurden. In einem Zahlenfeld bewegt Pos1 stattdessen den Cursor.</translation>
    </message>
    <message>
        <source>Draws the deflections one step larger: %1. Only the sideways deflections grow, the heights stay true.</source>
        <translation>Zeichnet die Auslenkungen eine Stufe größer: %1. Nur die seitlichen Auslenkungen wachsen, die Höhen bleiben maßstabsgetreu.</translation>
    </message>
    <message>
        <source>Draws the deflections one step smaller.</source>
        <translation>Zeichnet die Auslenkungen eine Stufe kleiner.</translation>
    </message>
    <message>
        <source>Draws the deflections at their true size (×1).</source>
        <translation>Zeichnet die Auslenkungen in wahrer Größe (×1).</translation>
    </message>
    <message>
        <source>Enter or Return</source>
        <extracomment>The keys Enter and Return, as keyboards label them.</extracomment>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>On a button of the bar or of the analysis view: presses that button.</source>
        <translation>Auf einer Schaltfläche der Leiste oder der Analyseansicht: drückt diese Schaltfläche.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>The keys, as keyboards label them.</extracomment>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move the keyboard focus: the bar&apos;s buttons, the inputs top to bottom, the canvas, then, while it is shown, the analysis view: its page&apos;s tab (Left and Right change the page) and that page&apos;s controls. A frame along the canvas&apos;s edges shows that it has the focus. Up and Down choose a mode in the list or a node in the node box.</source>
        <translation>Bewegen den Tastaturfokus: die Schaltflächen der Leiste, die Eingaben von oben nach unten, die Zeichenfläche, dann, solange sie gezeigt wird, die Analyseansicht: den Reiter ihrer Seite (Pfeil links und Pfeil rechts wechseln die Seite) und die Bedienelemente dieser Seite. Ein Rahmen an den Rändern der Zeichenfläche zeigt, dass sie den Fokus hat. Pfeil auf und Pfeil ab wählen eine Mode in der Liste oder einen Punkt im Feld &amp;quot;Punkt&amp;quot;.</translation>
    </message>
    <message>
        <source>%1 on the canvas</source>
        <extracomment>%1 is a key or keys, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>%1 auf der Zeichenfläche</translation>
    </message>
    <message>
        <source>Copies the picture to the clipboard as an image.</source>
        <translation>Kopiert das Bild als Grafik in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copies the last run as CSV text: the run time and every node&apos;s deflection in m (the anchor&apos;s first) at each display update, up to the last ten minutes of run time.</source>
        <translation>Kopiert den letzten Lauf als CSV-Text: die Laufzeit und die Auslenkung jedes Punkts in m (die des Aufhängepunkts zuerst) bei jeder Aktualisierung der Anzeige, höchstens die letzten zehn Minuten Laufzeit.</translation>
    </message>
    <message>
        <source>%1: copies the set-up as text, every input of the panel and the chain&apos;s starting shape, one &amp;quot;name = value&amp;quot; line each.</source>
        <translation>%1: kopiert den Aufbau als Text, jede Eingabe des Bedienfelds und die Anfangsform der Kette, je eine Zeile &amp;quot;Name = Wert&amp;quot;.</translation>
    </message>
    <message>
        <source>%1: sets the panel and the chain&apos;s starting shape from such a text. Only while stopped; a text that is not a whole, valid set-up changes nothing and a message says which line or value is wrong and its range.</source>
        <translation>%1: setzt das Bedienfeld und die Anfangsform der Kette aus einem solchen Text. Nur im gestoppten Zustand; ein Text, der kein vollständiger, gültiger Aufbau ist, ändert nichts, und eine Meldung nennt die fehlerhafte Zeile oder den fehlerhaften Wert und seinen Bereich.</translation>
    </message>
    <message>
        <source>Pointer over a node</source>
        <translation>Zeiger über einem Punkt</translation>
    </message>
    <message>
        <source>The node turns white: a press grabs it. A node is grabbed within %1 pixels of its centre however small it is drawn, the nearest one if several are that close; the anchor is never grabbed.</source>
        <translation>Der Punkt wird weiß: Drücken der Maustaste greift ihn. Ein Punkt wird im Umkreis von %1 Pixeln um seine Mitte gegriffen, wie klein er auch gezeichnet ist, von mehreren so nahen der nächste; der Aufhängepunkt wird nie gegriffen.</translation>
    </message>
    <message>
        <source>Drag a node (left button, while stopped)</source>
        <translation>Punkt ziehen (linke Taste, im gestoppten Zustand)</translation>
    </message>
    <message>
        <source>Sets the chain&apos;s starting shape: the node, red while held, swings around the node above it and the nodes below move sideways with it. Under a magnification the drag moves the true chain by the pointer&apos;s movement over the magnification, so the drawn node follows the pointer.</source>
        <translation>Legt die Anfangsform der Kette fest: Der Punkt, rot, solange er gehalten wird, schwenkt um den Punkt über ihm, und die Punkte darunter verschieben sich mit ihm seitlich. Bei einer Vergrößerung bewegt das Ziehen die wahre Kette um die Bewegung des Zeigers geteilt durch die Vergrößerung, sodass der gezeichnete Punkt dem Zeiger folgt.</translation>
    </message>
    <message>
        <source>Right button on the canvas</source>
        <translation>Rechte Taste auf der Zeichenfläche</translation>
    </message>
    <message>
        <source>The context menu: %1 (while stopped), %2, %3 and %4. Also %5, and %6 while stopped.</source>
        <extracomment>The canvas&apos;s context menu; %1 to %6 are its entries.</extracomment>
        <translation>Das Kontextmenü: &amp;quot;%1&amp;quot; (im gestoppten Zustand), &amp;quot;%2&amp;quot;, &amp;quot;%3&amp;quot; und &amp;quot;%4&amp;quot;. Außerdem &amp;quot;%5&amp;quot; und, im gestoppten Zustand, &amp;quot;%6&amp;quot;.</translation>
    </message>
    <message>
        <source>Stopped, Running, Paused, Frozen</source>
        <extracomment>The readout&apos;s run states, as the readout writes them.</extracomment>
        <translation>Gestoppt, Läuft, Pausiert, Eingefroren</translation>
    </message>
    <message>
        <source>What the run does. Frozen: the run has reached its time limit or diverged; nothing in it can move any more, and the panel offers Stop alone.</source>
        <translation>Was der Lauf tut. Eingefroren: Der Lauf hat seine Zeitgrenze erreicht oder ist divergiert; nichts in ihm kann sich mehr bewegen, und das Bedienfeld bietet nur noch Stopp an.</translation>
    </message>
    <message>
        <source>The run time: simulated seconds since Start, 0.00 s while stopped.</source>
        <translation>Die Laufzeit: simulierte Sekunden seit Start, 0.00 s im gestoppten Zustand.</translation>
    </message>
    <message>
        <source>While running: simulated seconds per wall-clock second over the last second, as measured. It follows the speed chosen: at %1 the readout shows &amp;quot;%2&amp;quot; and all is well. Only where it falls below %3 % of the speed chosen can the computer not keep up; the slow-motion notice then says so.</source>
        <translation>Während des Laufs: simulierte Sekunden pro Sekunde Echtzeit über die letzte Sekunde, gemessen. Der Wert folgt dem gewählten Tempo: Bei %1 zeigt die Anzeige &amp;quot;%2&amp;quot;, und alles ist in Ordnung. Erst wenn er unter %3&#xa0;% des gewählten Tempos fällt, kommt der Rechner nicht mehr mit; der Hinweis zur Zeitlupe sagt es dann.</translation>
    </message>
    <message>
        <source>The speed chosen with [ and ] or with Slower and Faster on the analysis view&apos;s Response page, from %1 to %2: run seconds per wall-clock second. Shown, while stopped too, whenever the speed is not real time.</source>
        <translation>Das Tempo, gewählt mit [ und ] oder mit Langsamer und Schneller auf der Seite Frequenzgang der Analyseansicht, von %1 bis %2: Laufsekunden pro Sekunde Echtzeit. Wird auch im gestoppten Zustand gezeigt, sobald das Tempo nicht Echtzeit ist.</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The button that steps a paused run by one frame, as the analysis view labels it.</extracomment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>While the run is paused: one frame of run time on, as . does.</source>
        <translation>Während der Lauf pausiert: ein Bild Laufzeit weiter, wie mit der Taste .</translation>
    </message>
    <message>
        <source>deflections ×10</source>
        <extracomment>The readout&apos;s line, as the readout writes it.</extracomment>
        <translation>Auslenkungen ×10</translation>
    </message>
    <message>
        <source>The deflections are drawn ten (or 2, 5, 20) times their true size; shown whenever they are not drawn at true size.</source>
        <translation>Die Auslenkungen werden zehnmal (oder 2-, 5-, 20-mal) so groß wie in Wirklichkeit gezeichnet; wird gezeigt, sobald sie nicht in wahrer Größe gezeichnet werden.</translation>
    </message>
    <message>
        <source>F1: help</source>
        <extracomment>The readout&apos;s line, as the readout writes it.</extracomment>
        <translation>F1: Hilfe</translation>
    </message>
    <message>
        <source>While stopped: where this help is.</source>
        <translation>Im gestoppten Zustand: wo diese Hilfe zu finden ist.</translation>
    </message>
    <message>
        <source>Nothing can move</source>
        <translation>Nichts kann sich bewegen</translation>
    </message>
    <message>
        <source>Slow motion</source>
        <translation>Zeitlupe</translation>
    </message>
    <message>
        <source>Slow motion at a speed chosen</source>
        <translation>Zeitlupe bei gewähltem Tempo</translation>
    </message>
    <message>
        <source>Inaccurate numbers</source>
        <translation>Ungenaue Zahlen</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Zeitgrenze</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The box in the canvas&apos;s top-left corner, one line each:</source>
        <translation>Der Kasten in der linken oberen Ecke der Zeichenfläche, je eine Zeile:</translation>
    </message>
    <message>
        <source>A notice in the bottom-left corner says in plain words what happened and what to do, for example:</source>
        <translation>Ein Hinweis in der linken unteren Ecke sagt in einfachen Worten, was geschehen ist und was zu tun ist, zum Beispiel:</translation>
    </message>
    <message>
        <source>The time limit: time advances by adding the step, and from some time on (in single precision 2^(24 &amp;minus; k) s for the step 2^-k s) adding it no longer changes the time. A run diverges when its numbers overflow or the chain swings out to a thousand times its length, far beyond the small swings its equations describe.</source>
        <translation>Die Zeitgrenze: Die Zeit schreitet fort, indem die Schrittweite addiert wird, und ab einem gewissen Zeitpunkt (bei einfacher Genauigkeit 2^(24 &amp;minus; k) s für die Schrittweite 2^-k s) ändert das Addieren die Zeit nicht mehr. Ein Lauf divergiert, wenn seine Zahlen überlaufen oder die Kette bis zum Tausendfachen ihrer Länge ausschwingt, weit jenseits der kleinen Schwingungen, die ihre Gleichungen beschreiben.</translation>
    </message>
    <message>
        <source>The panel&apos;s inputs from top to bottom, by the labels the panel shows; under &amp;quot;%1&amp;quot; the box of presets comes first, the value below it. Each input&apos;s tooltip says the same. They are locked during a run.</source>
        <translation>Die Eingaben des Bedienfelds von oben nach unten, mit den Beschriftungen, die das Bedienfeld zeigt; unter &amp;quot;%1&amp;quot; kommt zuerst die Auswahl der Voreinstellungen, darunter der Wert. Der Tooltip jeder Eingabe sagt dasselbe. Während eines Laufs sind sie gesperrt.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts a run from the chain you set up, or resumes a paused one.</source>
        <translation>Startet einen Lauf mit der eingestellten Kette oder setzt einen pausierten fort.</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Ends the run; the chain returns to the one you set up.</source>
        <translation>Beendet den Lauf; die Kette kehrt in die eingestellte Form zurück.</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Holds the run; Start resumes it where it stood.</source>
        <translation>Hält den Lauf an; Start setzt ihn dort fort, wo er stand.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The button of the bar, as the bar labels it; it shows the analysis view.</extracomment>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Shows or hides the analysis view beside the canvas (F2).</source>
        <translation>Zeigt oder verbirgt die Analyseansicht neben der Zeichenfläche (F2).</translation>
    </message>
    <message>
        <source>Normal modes</source>
        <extracomment>The list of the analysis view&apos;s Modes and energy page, as the page labels it.</extracomment>
        <translation>Eigenschwingungen</translation>
    </message>
    <message>
        <source>The set-up chain&apos;s normal modes, lowest first, with their angular frequencies in rad/s: the frequencies at which the chain swings in one shape without a driver, the same numbers as the panel&apos;s resonance presets. Choose one with the mouse or Up and Down.</source>
        <translation>Die Eigenschwingungen der eingestellten Kette, die niedrigste zuerst, mit ihren Kreisfrequenzen in rad/s: die Frequenzen, bei denen die Kette ohne Erreger in einer einzigen Form schwingt, dieselben Zahlen wie die Resonanz-Voreinstellungen des Bedienfelds. Auswahl mit der Maus oder mit Pfeil auf und Pfeil ab.</translation>
    </message>
    <message>
        <source>Excite mode k</source>
        <extracomment>The button of the Modes and energy page, as the page labels it.</extracomment>
        <translation>Mode k anregen</translation>
    </message>
    <message>
        <source>While stopped: sets the chain to the chosen mode&apos;s shape, its largest deflection %1 of the segment length. Start then shows that mode swinging on its own.</source>
        <translation>Im gestoppten Zustand: bringt die Kette in die Form der gewählten Mode, mit einer größten Auslenkung von %1 der Segmentlänge. Start zeigt dann diese Mode, wie sie allein schwingt.</translation>
    </message>
    <message>
        <source>This run, Last run</source>
        <extracomment>The choices of the Modes and energy page, as the page labels them.</extracomment>
        <translation>Dieser Lauf, Letzter Lauf</translation>
    </message>
    <message>
        <source>Whose energies are shown: the run going, or once stopped the last one, with the run time of its latest state.</source>
        <translation>Wessen Energien gezeigt werden: die des aktuellen Laufs oder, nach dem Stopp, die des letzten, mit der Laufzeit seines jüngsten Zustands.</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>The energy chart of the Modes and energy page.</extracomment>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Lines against run time, with their current values in J: %1. The driver&apos;s work is the energy the driver has put in, the losses what the drags have taken. The balance, total &amp;minus; driver work + losses, stays at the set-up chain&apos;s energy up to the integration error: a balance that drifts says the integration is inaccurate (choose RK4 or a smaller step).</source>
        <translation>Linien über der Laufzeit, mit ihren aktuellen Werten in J: %1. Die Arbeit des Erregers ist die Energie, die der Erreger zugeführt hat, die Verluste sind, was die Reibung entzogen hat. Die Bilanz, Gesamt &amp;minus; Arbeit des Erregers + Verluste, bleibt bis auf den Integrationsfehler bei der Energie der eingestellten Kette: Driftet die Bilanz weg, ist die Integration ungenau (RK4 oder eine kleinere Schrittweite wählen).</translation>
    </message>
    <message>
        <source>Energy per mode</source>
        <extracomment>The bar chart of the Modes and energy page.</extracomment>
        <translation>Energie je Mode</translation>
    </message>
    <message>
        <source>Bars of each mode&apos;s energy, lowest mode left, the largest written above them (&amp;quot;Largest: &amp;hellip; J&amp;quot;). Measured relative to the anchor: the modes are the chain&apos;s swings about the anchor, so their energies count the nodes&apos; motion against the anchor, while the total counts it against the still fluid. While the driver shakes the anchor the two differ, and a mode can hold more than the total: driven well above its resonance a chain&apos;s nodes nearly stand still while the anchor swings under them, so the total is small but the motion against the anchor is large.</source>
        <translation>Balken für die Energie jeder Mode, die niedrigste links, die größte darüber geschrieben (&amp;quot;Maximum: &amp;hellip; J&amp;quot;). Gemessen relativ zum Aufhängepunkt: Die Moden sind die Schwingungen der Kette um den Aufhängepunkt, daher zählen ihre Energien die Bewegung der Punkte gegenüber dem Aufhängepunkt, die Gesamtenergie dagegen die gegenüber dem ruhenden Fluid. Solange der Erreger den Aufhängepunkt bewegt, unterscheiden sich beide, und eine Mode kann mehr Energie enthalten als die Gesamtenergie: Weit oberhalb ihrer Resonanz angeregt, stehen die Punkte einer Kette fast still, während der Aufhängepunkt unter ihnen schwingt; die Gesamtenergie ist dann klein, die Bewegung gegenüber dem Aufhängepunkt aber groß.</translation>
    </message>
    <message>
        <source>Node, Phase</source>
        <extracomment>The node box and the Phase box of the Response page, as the page labels them.</extracomment>
        <translation>Punkt, Phase</translation>
    </message>
    <message>
        <source>The node, counted from the top, whose response and motion are drawn beside the bottom node&apos;s; Phase adds its phase against the driver in degrees on the right axis: 0 in phase, &amp;minus;90 a quarter period behind.</source>
        <translation>Der Punkt, von oben gezählt, dessen Antwort und Bewegung neben denen des untersten Punkts gezeichnet werden; Phase fügt seine Phase gegenüber dem Erreger in Grad auf der rechten Achse hinzu: 0 in Phase, &amp;minus;90 eine Viertelperiode zurück.</translation>
    </message>
    <message>
        <source>Frequency response</source>
        <extracomment>The plot of the Response page.</extracomment>
        <translation>Frequenzgang</translation>
    </message>
    <message>
        <source>The steady-state amplitude against the driver&apos;s angular frequency, %1 to %2 rad/s, on a logarithmic axis: exact for the linear model, the viscosity included, the density left out. Dashed lines mark the normal modes, a red line the driver&apos;s frequency. Click or drag on it while stopped to set the driver&apos;s frequency. Its notes say when the driver stands still or the peaks are cut off.</source>
        <translation>Die Amplitude im eingeschwungenen Zustand über der Kreisfrequenz des Erregers, %1 bis %2 rad/s, auf logarithmischer Achse: exakt für das lineare Modell, die Viskosität eingeschlossen, die Dichte ausgenommen. Gestrichelte Linien markieren die Eigenschwingungen, eine rote Linie die Frequenz des Erregers. Klicken oder Ziehen im gestoppten Zustand setzt die Frequenz des Erregers. Die Hinweise darunter sagen, wenn der Erreger stillsteht oder die Spitzen abgeschnitten sind.</translation>
    </message>
    <message>
        <source>Measure, Cancel</source>
        <extracomment>The buttons of the Response page, as the page labels them.</extracomment>
        <translation>Messen, Abbrechen</translation>
    </message>
    <message>
        <source>Measure integrates the chain&apos;s own equations, both drags included, with the panel&apos;s integrator, precision and step, at %1 evenly spaced frequencies and more around the modes, each from rest until it settles (or %2 s of simulated time), and adds each measured amplitude to the plot; a bar counts them. Cancel stops at once. The line below says what happened: that the driver stands still or that without viscosity or density no steady state is reached (nothing is measured then), how many frequencies are being measured, how many were, how many did not settle or diverged, or after how many it was cancelled. A change of the set-up drops the measured points.</source>
        <translation>Messen integriert die eigenen Gleichungen der Kette, beide Reibungsanteile eingeschlossen, mit Integrator, Genauigkeit und Schrittweite des Bedienfelds, bei %1 gleichmäßig verteilten Frequenzen und weiteren um die Moden, jede aus der Ruhe, bis sie eingeschwungen ist (oder %2 s simulierte Zeit vergangen sind), und trägt jede gemessene Amplitude ins Diagramm ein; ein Balken zählt sie. Abbrechen hält sofort an. Die Zeile darunter sagt, was geschehen ist: dass der Erreger stillsteht oder dass ohne Viskosität oder Dichte kein eingeschwungener Zustand erreicht wird (dann wird nichts gemessen), wie viele Frequenzen gemessen werden, wie viele gemessen wurden, wie viele nicht eingeschwungen oder divergiert sind oder nach wie vielen abgebrochen wurde. Eine Änderung des Aufbaus verwirft die Messpunkte.</translation>
    </message>
    <message>
        <source>Motion</source>
        <extracomment>The motion plot of the Response page.</extracomment>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>The driver&apos;s (the anchor&apos;s) deflection and the chosen node&apos;s over the last %1 s of run time: in phase below a resonance, a quarter period behind at it, opposite above it. The line under it measures the node&apos;s and the driver&apos;s last whole periods: the period, the angular frequency 2π / T it gives, the amplitude and the phase against the driver, beside the exact linear response at the driver&apos;s frequency, so that ω at a resonance or the quarter-period lag can be read off the run; after Stop they stay, the last run&apos;s.</source>
        <translation>Die Auslenkung des Erregers (des Aufhängepunkts) und die des gewählten Punkts über die letzten %1 s Laufzeit: unterhalb einer Resonanz in Phase, bei ihr eine Viertelperiode zurück, oberhalb gegenphasig. Die Zeile darunter misst die letzten ganzen Perioden des Punkts und des Erregers: die Periode, die Kreisfrequenz 2π / T, die sich daraus ergibt, die Amplitude und die Phase gegenüber dem Erreger, neben der exakten linearen Antwort bei der Frequenz des Erregers, sodass sich ω bei einer Resonanz oder die Verzögerung um eine Viertelperiode am Lauf ablesen lässt; nach Stopp bleiben die Werte des letzten Laufs stehen.</translation>
    </message>
    <message>
        <source>Slower, Faster</source>
        <extracomment>The buttons of the Response page, as the page labels them.</extracomment>
        <translation>Langsamer, Schneller</translation>
    </message>
    <message>
        <source>Halve and double the run&apos;s speed, as [ and ] do, from %1 to %2; the label beside them shows the speed chosen.</source>
        <translation>Halbieren bzw. verdoppeln das Tempo des Laufs, wie [ und ], von %1 bis %2; die Beschriftung daneben zeigt das gewählte Tempo.</translation>
    </message>
    <message>
        <source>Error chart</source>
        <extracomment>The upper chart of the Accuracy page.</extracomment>
        <translation>Fehlerdiagramm</translation>
    </message>
    <message>
        <source>Live during a run, the largest node error of the states shown against run time, in m, and relative to the chain&apos;s largest deflection so far. Without density the chain is linear and the run is compared with its exact motion; with density there is no closed form, and the run is compared with a reference integration of the same run, RK4 in double at 2&lt;sup&gt;&amp;minus;%1&lt;/sup&gt; s or a %2th of the run&apos;s step if finer, on a low-priority thread that may fall behind a large chain and catches up when the run pauses or ends. The line above the chart says which.</source>
        <translation>Fortlaufend während eines Laufs: der größte Fehler eines Punkts in den gezeigten Zuständen über der Laufzeit, in m und relativ zur bisher größten Auslenkung der Kette. Ohne Dichte ist die Kette linear, und der Lauf wird mit ihrer exakten Bewegung verglichen; mit Dichte gibt es keine geschlossene Lösung, und der Lauf wird mit einer Referenzintegration desselben Laufs verglichen, RK4 in doppelter Genauigkeit mit 2&lt;sup&gt;&amp;minus;%1&lt;/sup&gt; s oder 1/%2 der Schrittweite des Laufs, falls das feiner ist, auf einem Thread niedriger Priorität, der bei einer großen Kette zurückfallen kann und aufholt, wenn der Lauf pausiert oder endet. Die Zeile über dem Diagramm sagt, womit verglichen wird.</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <extracomment>The lower chart of the Accuracy page.</extracomment>
        <translation>Konvergenzdiagramm</translation>
    </message>
    <message>
        <source>Each method&apos;s and precision&apos;s error at the end of the chosen run time (%1 s unless changed) against the step, on log-log axes, for the set-up chain. An error that falls as the step to the power p is a line of slope p: Euler follows the guide of slope 1, RK4 the guide of slope 4. Float stops improving where its rounding takes over: every step rounds the state to about 7 digits, and more, smaller steps add up more of it, so its error levels off and then grows while Double&apos;s goes on falling. Grey diamonds mark steps at which Euler diverges; a red ring the panel&apos;s method, precision and step.</source>
        <translation>Der Fehler jedes Verfahrens in jeder Genauigkeit am Ende der gewählten Laufzeit (%1 s, sofern nicht geändert) über der Schrittweite, doppelt logarithmisch, für die eingestellte Kette. Ein Fehler, der wie die Schrittweite hoch p fällt, ist eine Gerade der Steigung p: Euler folgt der Hilfslinie mit Steigung 1, RK4 der mit Steigung 4. Einfache Genauigkeit verbessert sich nicht mehr, sobald ihre Rundung überwiegt: Jeder Schritt rundet den Zustand auf etwa 7 Stellen, und mehr, kleinere Schritte summieren mehr davon auf, sodass ihr Fehler abflacht und dann wächst, während der Fehler bei doppelter Genauigkeit weiter fällt. Graue Rauten markieren Schrittweiten, bei denen Euler divergiert; ein roter Ring Verfahren, Genauigkeit und Schrittweite des Bedienfelds.</translation>
    </message>
    <message>
        <source>Compute, Cancel</source>
        <extracomment>The buttons of the Accuracy page, as the page labels them.</extracomment>
        <translation>Berechnen, Abbrechen</translation>
    </message>
    <message>
        <source>Compute integrates the set-up chain at every method, precision and step on every core at the lowest priority, adding each point as it arrives; a bar counts them and Cancel stops at once. A change of the chain or its starting shape clears the chart.</source>
        <translation>Berechnen integriert die eingestellte Kette mit jedem Verfahren, jeder Genauigkeit und jeder Schrittweite auf allen Kernen mit niedrigster Priorität und fügt jeden Datenpunkt hinzu, sobald er vorliegt; ein Balken zählt sie, und Abbrechen hält sofort an. Eine Änderung der Kette oder ihrer Anfangsform leert das Diagramm.</translation>
    </message>
    <message>
        <source>Error in the title</source>
        <extracomment>The analysis view&apos;s title bar.</extracomment>
        <translation>Fehler im Titel</translation>
    </message>
    <message>
        <source>The dock&apos;s title shows the run&apos;s latest error, &amp;quot;Analysis &amp;mdash; error &amp;hellip; m&amp;quot;, whichever page is open.</source>
        <translation>Der Titel der Analyseansicht zeigt den jüngsten Fehler des Laufs, &amp;quot;Analyse &amp;mdash; Fehler &amp;hellip; m&amp;quot;, gleich welche Seite offen ist.</translation>
    </message>
    <message>
        <source>F2 or the &amp;quot;Analysis&amp;quot; button shows it beside the canvas; it can be dragged to the other side or float on its own. Three pages:</source>
        <translation>F2 oder die Schaltfläche &amp;quot;Analyse&amp;quot; zeigt sie neben der Zeichenfläche; sie lässt sich auf die andere Seite ziehen oder frei schweben. Drei Seiten:</translation>
    </message>
    <message>
        <source>Modes and energy</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation>Moden und Energie</translation>
    </message>
    <message>
        <source>Response</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation>Frequenzgang</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Black disc at the top</source>
        <translation>Schwarze Scheibe oben</translation>
    </message>
    <message>
        <source>The anchor, which the driver moves sideways.</source>
        <translation>Der Aufhängepunkt, den der Erreger seitlich bewegt.</translation>
    </message>
    <message>
        <source>Blue discs, grey line</source>
        <translation>Blaue Scheiben, graue Linie</translation>
    </message>
    <message>
        <source>The nodes, drawn with their radius, and the segments between them. The chain&apos;s whole length fills the canvas&apos;s height.</source>
        <translation>Die Massenpunkte, mit ihrem Radius gezeichnet, und die Segmente zwischen ihnen. Die ganze Länge der Kette füllt die Höhe der Zeichenfläche.</translation>
    </message>
    <message>
        <source>Striped bar along the top edge</source>
        <translation>Gestreifte Leiste am oberen Rand</translation>
    </message>
    <message>
        <source>The run time: the bar scrolls to the left with the simulated seconds, one stripe a second, alternately black and white. It stands still while the run is stopped, paused or frozen, and slows down with the run in slow motion.</source>
        <translation>Die Laufzeit: Die Leiste läuft mit den simulierten Sekunden nach links, ein Streifen pro Sekunde, abwechselnd schwarz und weiß. Sie steht still, während der Lauf gestoppt, pausiert oder eingefroren ist, und wird in Zeitlupe mit dem Lauf langsamer.</translation>
    </message>
    <message>
        <source>Red cross on a segment</source>
        <translation>Rotes Kreuz auf einem Segment</translation>
    </message>
    <message>
        <source>The segment lies nearly flat: the gap between its two nodes has reached about a segment length, so the drawing can no longer keep the segment&apos;s length, and the small-deflection model is far outside its range.</source>
        <translation>Das Segment liegt fast waagerecht: Der Abstand zwischen seinen beiden Punkten hat etwa eine Segmentlänge erreicht, sodass die Zeichnung die Länge des Segments nicht mehr einhalten kann, und das Modell kleiner Auslenkungen ist weit außerhalb seines Gültigkeitsbereichs.</translation>
    </message>
    <message>
        <source>Magnified deflections</source>
        <translation>Vergrößerte Auslenkungen</translation>
    </message>
    <message>
        <source>At true size the nodes of a long chain are a pixel or two across and small swings move them by less than a pixel. Magnified (%1), the deflections are drawn that many times wider, the heights true; the readout then says so.</source>
        <translation>In wahrer Größe sind die Punkte einer langen Kette ein, zwei Pixel groß, und kleine Schwingungen bewegen sie um weniger als ein Pixel. Vergrößert (%1) werden die Auslenkungen entsprechend breiter gezeichnet, die Höhen maßstabsgetreu; die Anzeige sagt es dann.</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <extracomment>The GNU GPL&apos;s notice. Where the Free Software Foundation lists an unofficial translation of it, follow its wording; the English text is the one that applies.</extracomment>
        <translation>Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder modifizieren, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version.</translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <extracomment>The GNU GPL&apos;s notice, continued.</extracomment>
        <translation>Die Veröffentlichung dieses Programms erfolgt in der Hoffnung, dass es Ihnen von Nutzen sein wird, aber OHNE IRGENDEINE GARANTIE, sogar ohne die implizite Garantie der MARKTREIFE oder der VERWENDBARKEIT FÜR EINEN BESTIMMTEN ZWECK. Details finden Sie in der GNU General Public License.</translation>
    </message>
    <message>
        <source>You should have received a copy of the GNU General Public License along with this program. If not, see %1.</source>
        <extracomment>The GNU GPL&apos;s notice, ended; %1 is the licences&apos; web address.</extracomment>
        <translation>Sie sollten ein Exemplar der GNU General Public License zusammen mit diesem Programm erhalten haben. Falls nicht, siehe %1. Dies ist eine inoffizielle Übersetzung; rechtlich verbindlich ist allein der englische Originaltext.</translation>
    </message>
    <message>
        <source>A real-time simulator of a driven chain pendulum, for learning and teaching oscillations, normal modes, resonance and numerical integration.</source>
        <translation>Ein Echtzeit-Simulator eines angeregten Kettenpendels, zum Lernen und Lehren von Schwingungen, Eigenschwingungen, Resonanz und numerischer Integration.</translation>
    </message>
    <message>
        <source>Copyright © %1 %2 developers. Licence: GPL-3.0-or-later.</source>
        <extracomment>%1 is the year, %2 the program&apos;s name.</extracomment>
        <translation>Copyright © %1 die Entwickler von %2. Lizenz: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>Runs on Qt %1.</source>
        <translation>Läuft mit Qt %1.</translation>
    </message>
</context>
<context>
    <name>zv::AccuracyPage</name>
    <message>
        <source>Error of the run</source>
        <translation>Fehler des Laufs</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Verglichen mit</translation>
    </message>
    <message>
        <source>What the run shown is compared with</source>
        <translation>Womit der gezeigte Lauf verglichen wird</translation>
    </message>
    <message>
        <source>Error chart</source>
        <translation>Fehlerdiagramm</translation>
    </message>
    <message>
        <source>The largest distance of a node of the chain shown from its true place, in m (left axis) and relative to the chain&apos;s largest deflection so far (right axis), against run time</source>
        <translation>Der größte Abstand eines Punkts der gezeigten Kette von seinem wahren Ort, in m (linke Achse) und relativ zur bisher größten Auslenkung der Kette (rechte Achse), über der Laufzeit</translation>
    </message>
    <message>
        <source>Latest error</source>
        <translation>Aktueller Fehler</translation>
    </message>
    <message>
        <source>The run&apos;s error at the latest state compared</source>
        <translation>Der Fehler des Laufs beim zuletzt verglichenen Zustand</translation>
    </message>
    <message>
        <source>Error against the step</source>
        <translation>Fehler über der Schrittweite</translation>
    </message>
    <message>
        <source>Run time</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>The run time at whose end each step&apos;s error is taken, in s</source>
        <translation>Die Laufzeit, an deren Ende der Fehler jeder Schrittweite bestimmt wird, in s</translation>
    </message>
    <message>
        <source>Compute</source>
        <extracomment>The button that starts computing the error at every step (a verb)</extracomment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Integrate the set-up chain from its start with Euler and RK4 in Float and Double at every step from 2⁻⁶ to 2⁻¹⁶ s, on every core at the lowest priority</source>
        <translation>Die eingestellte Kette von ihrem Anfang an mit Euler und RK4 in einfacher und doppelter Genauigkeit bei jeder Schrittweite von 2⁻⁶ bis 2⁻¹⁶ s integrieren, auf allen Kernen mit niedrigster Priorität</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops computing</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop computing</source>
        <translation>Berechnung abbrechen</translation>
    </message>
    <message>
        <source>Computing progress</source>
        <translation>Fortschritt der Berechnung</translation>
    </message>
    <message>
        <source>Integrations ended of those to compute</source>
        <translation>Beendete Integrationen von allen zu berechnenden</translation>
    </message>
    <message>
        <source>Computing status</source>
        <translation>Stand der Berechnung</translation>
    </message>
    <message>
        <source>What the table below holds</source>
        <translation>Was die Tabelle darunter enthält</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <translation>Konvergenzdiagramm</translation>
    </message>
    <message>
        <source>The error at the end of the run time against the step, on log-log axes, for Euler and RK4 in Float and Double; the ring marks the current choice</source>
        <translation>Der Fehler am Ende der Laufzeit über der Schrittweite, doppelt logarithmisch, für Euler und RK4 in einfacher und doppelter Genauigkeit; der Ring markiert die aktuelle Wahl</translation>
    </message>
    <message>
        <source>Convergence chart&apos;s key</source>
        <translation>Legende des Konvergenzdiagramms</translation>
    </message>
    <message>
        <source>The markers and lines of the chart above</source>
        <translation>Die Markierungen und Linien des Diagramms darüber</translation>
    </message>
    <message>
        <source>What the slopes mean</source>
        <translation>Was die Steigungen bedeuten</translation>
    </message>
    <message>
        <source>How to read the chart</source>
        <translation>Wie das Diagramm zu lesen ist</translation>
    </message>
    <message>
        <source>The set-up chain cannot be computed: its numbers are out of range.</source>
        <translation>Die eingestellte Kette lässt sich nicht berechnen: Ihre Zahlen liegen außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message numerus="yes">
        <source>Computing %n integrations, each over %1 s of run time…</source>
        <translation>
            <numerusform>%n Integration wird berechnet, über %1 s Laufzeit…</numerusform>
            <numerusform>%n Integrationen werden berechnet, jede über %1 s Laufzeit…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 integrations.</source>
        <translation>Abgebrochen nach %1 von %2 Integrationen.</translation>
    </message>
    <message>
        <source>The error at the end of %1 s of run time, for every step.</source>
        <translation>Der Fehler am Ende von %1 s Laufzeit, für jede Schrittweite.</translation>
    </message>
    <message numerus="yes">
        <source>The error at the end of %1 s of run time, for every step; %n diverged (the grey diamonds along the top).</source>
        <translation>
            <numerusform>Der Fehler am Ende von %1 s Laufzeit, für jede Schrittweite; %n ist divergiert (die graue Raute am oberen Rand).</numerusform>
            <numerusform>Der Fehler am Ende von %1 s Laufzeit, für jede Schrittweite; %n sind divergiert (die grauen Rauten am oberen Rand).</numerusform>
        </translation>
    </message>
    <message>
        <source>The exact motion does not cover this chain: nothing to compare with.</source>
        <translation>Die exakte Bewegung deckt diese Kette nicht ab: nichts zum Vergleichen.</translation>
    </message>
    <message>
        <source>Compared with the exact motion: with density 0 the drag is linear, and the chain&apos;s motion from the run&apos;s start has a closed form.</source>
        <translation>Verglichen mit der exakten Bewegung: Bei Dichte 0 ist die Reibung linear, und die Bewegung der Kette vom Start des Laufs an hat eine geschlossene Lösung.</translation>
    </message>
    <message>
        <source>No exact solution exists for the quadratic drag (density above 0): the run is compared with a reference integration of the same run by RK4 in Double at a step of %1 s, computed alongside on another thread.</source>
        <translation>Für die quadratische Reibung (Dichte über 0) gibt es keine exakte Lösung: Der Lauf wird mit einer Referenzintegration desselben Laufs durch RK4 in doppelter Genauigkeit mit einer Schrittweite von %1 s verglichen, die nebenher auf einem anderen Thread berechnet wird.</translation>
    </message>
    <message numerus="yes">
        <source>The reference has reached %1 s of run time; %n states wait for it.</source>
        <translation>
            <numerusform>Die Referenz hat %1 s Laufzeit erreicht; %n Zustand wartet auf sie.</numerusform>
            <numerusform>Die Referenz hat %1 s Laufzeit erreicht; %n Zustände warten auf sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>On log-log axes an error that falls as the step to the power p is a straight line of slope p: Euler&apos;s error follows the guide of slope 1 (half the step, half the error), RK4&apos;s the guide of slope 4 (half the step, a sixteenth of the error). Float stops improving where its rounding takes over: every step rounds the state to about 7 digits, and more, smaller steps add up more of that rounding, so its error levels off and then grows while Double&apos;s goes on falling. Grey diamonds along the top are steps at which Euler diverges: beyond its stability limit the fastest modes grow at every step. The red ring marks the current method, precision and step.</source>
        <translation>Doppelt logarithmisch aufgetragen ist ein Fehler, der wie die Schrittweite hoch p fällt, eine Gerade der Steigung p: Der Fehler von Euler folgt der Hilfslinie mit Steigung 1 (halbe Schrittweite, halber Fehler), der von RK4 der Hilfslinie mit Steigung 4 (halbe Schrittweite, ein Sechzehntel des Fehlers). Einfache Genauigkeit verbessert sich nicht mehr, sobald ihre Rundung überwiegt: Jeder Schritt rundet den Zustand auf etwa 7 Stellen, und mehr, kleinere Schritte summieren mehr dieser Rundung auf, sodass ihr Fehler abflacht und dann wächst, während der Fehler bei doppelter Genauigkeit weiter fällt. Graue Rauten am oberen Rand sind Schrittweiten, bei denen Euler divergiert: Jenseits seiner Stabilitätsgrenze wachsen die schnellsten Moden mit jedem Schritt. Der rote Ring markiert das aktuelle Verfahren, die aktuelle Genauigkeit und Schrittweite.</translation>
    </message>
    <message>
        <source>With density above 0 the errors are taken against RK4 in Double at a step of 2⁻¹⁸ s.</source>
        <translation>Bei Dichte über 0 werden die Fehler gegenüber RK4 in doppelter Genauigkeit mit einer Schrittweite von 2⁻¹⁸ s bestimmt.</translation>
    </message>
    <message>
        <source>Press Compute for the error at the end of the run time at every step.</source>
        <translation>„Berechnen“ drücken, um den Fehler am Ende der Laufzeit für jede Schrittweite zu erhalten.</translation>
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
        <translation>Fehler: noch kein Lauf</translation>
    </message>
    <message>
        <source>Error: no exact motion for this chain</source>
        <translation>Fehler: keine exakte Bewegung für diese Kette</translation>
    </message>
    <message>
        <source>Error: waiting for the run</source>
        <translation>Fehler: wartet auf den Lauf</translation>
    </message>
    <message>
        <source>Error %1 m, %2 of the largest deflection</source>
        <translation>Fehler %1 m, %2 der größten Auslenkung</translation>
    </message>
    <message>
        <source>Error: the reference is on its way</source>
        <translation>Fehler: Referenz wird berechnet</translation>
    </message>
    <message>
        <source>Error against the reference %1 m, %2 of the largest deflection</source>
        <translation>Fehler gegenüber der Referenz %1 m, %2 der größten Auslenkung</translation>
    </message>
</context>
<context>
    <name>zv::AnalysisDock</name>
    <message>
        <source>Analysis</source>
        <extracomment>The analysis view&apos;s title, while no run has an error to show</extracomment>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Normal modes</source>
        <translation>Eigenschwingungen</translation>
    </message>
    <message>
        <source>The chain&apos;s normal modes, lowest first, with their angular frequencies in rad/s; the chosen one is the mode to excite</source>
        <translation>Die Eigenschwingungen der Kette, die niedrigste zuerst, mit ihren Kreisfrequenzen in rad/s; die gewählte ist die Mode, die angeregt wird</translation>
    </message>
    <message>
        <source>Excite mode</source>
        <extracomment>The button&apos;s name for accessibility tools; it reads &quot;Excite mode 3&quot; on screen</extracomment>
        <translation>Mode anregen</translation>
    </message>
    <message>
        <source>Set the chain to the chosen mode&apos;s shape; Start then shows that mode alone (while stopped)</source>
        <translation>Die Kette in die Form der gewählten Mode bringen; Start zeigt dann diese Mode allein (im gestoppten Zustand)</translation>
    </message>
    <message>
        <source>Run shown</source>
        <translation>Gezeigter Lauf</translation>
    </message>
    <message>
        <source>The run whose energies are shown, and the run time of its latest state</source>
        <translation>Der Lauf, dessen Energien gezeigt werden, und die Laufzeit seines jüngsten Zustands</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Energy chart</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Kinetic, potential and total energy, the driver&apos;s work, the drag losses and the balance (total − driver work + losses) against run time, in J</source>
        <translation>Kinetische, potentielle und Gesamtenergie, die Arbeit des Erregers, die Reibungsverluste und die Bilanz (Gesamt − Arbeit des Erregers + Verluste) über der Laufzeit, in J</translation>
    </message>
    <message>
        <source>%1 in J</source>
        <extracomment>%1 is an energy&apos;s name, as &quot;Kinetic&quot; or &quot;Driver work&quot;</extracomment>
        <translation>%1 in J</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;&amp;#9632;&lt;/span&gt; %2:</source>
        <extracomment>A key beside an energy&apos;s value: %1 the colour of its line, %2 its name</extracomment>
        <translation>&lt;span style=&quot;color:%1&quot;&gt;&amp;#9632;&lt;/span&gt; %2:</translation>
    </message>
    <message>
        <source>Energy per mode</source>
        <translation>Energie je Mode</translation>
    </message>
    <message>
        <source>The energy of each normal mode, seen from the anchor, lowest mode left</source>
        <translation>Die Energie jeder Eigenschwingung, vom Aufhängepunkt aus gesehen, die niedrigste links</translation>
    </message>
    <message>
        <source>Modes and energy</source>
        <translation>Moden und Energie</translation>
    </message>
    <message>
        <source>Response</source>
        <extracomment>The page of the chain&apos;s frequency response</extracomment>
        <translation>Frequenzgang</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Excite mode %1</source>
        <extracomment>The button that sets the chain to the shape of normal mode number %1</extracomment>
        <translation>Mode %1 anregen</translation>
    </message>
    <message>
        <source>Mode %1: %2 rad/s</source>
        <extracomment>An entry of the list of normal modes: %1 its number, %2 its angular frequency</extracomment>
        <translation>Mode %1: %2 rad/s</translation>
    </message>
    <message>
        <source>Analysis — error %1 m</source>
        <extracomment>The analysis view&apos;s title: %1 the run&apos;s latest error</extracomment>
        <translation>Analyse — Fehler %1 m</translation>
    </message>
</context>
<context>
    <name>zv::AnalysisText</name>
    <message>
        <source>This run</source>
        <translation>Dieser Lauf</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Noch kein Lauf</translation>
    </message>
    <message>
        <source>This run, %1 s</source>
        <extracomment>Whose energies are shown: %1 the run time of the latest, in s</extracomment>
        <translation>Dieser Lauf, %1 s</translation>
    </message>
    <message>
        <source>Last run, %1 s</source>
        <extracomment>Whose energies are shown once stopped: %1 the run time of the latest, in s</extracomment>
        <translation>Letzter Lauf, %1 s</translation>
    </message>
</context>
<context>
    <name>zv::Canvas</name>
    <message>
        <source>Chain pendulum</source>
        <translation>Kettenpendel</translation>
    </message>
    <message>
        <source>The chain hanging from its driven anchor, with the run time as a striped bar along the top edge and the run&apos;s state, time and real-time factor in the top-left corner. While stopped, drag a node with the mouse to set the starting shape. Ctrl+C copies the picture, Ctrl+Shift+C the last run&apos;s node deflections as CSV text. Home straightens the chain; Ctrl+Plus and Ctrl+Minus magnify the drawn deflections.</source>
        <translation>Die Kette, die an ihrem angetriebenen Aufhängepunkt hängt, mit der Laufzeit als gestreifter Leiste am oberen Rand und dem Zustand, der Zeit und dem Echtzeitfaktor des Laufs in der linken oberen Ecke. Im gestoppten Zustand einen Punkt mit der Maus ziehen, um die Anfangsform festzulegen. Strg+C kopiert das Bild, Strg+Umschalt+C die Auslenkungen der Punkte im letzten Lauf als CSV-Text. Pos1 richtet die Kette gerade; Strg+Plus und Strg+Minus vergrößern und verkleinern die gezeichneten Auslenkungen.</translation>
    </message>
    <message>
        <source>While stopped, drag a node with the left mouse button to set the starting shape.
Ctrl+C: copy the picture.
Ctrl+Shift+C: copy the run (time and every node&apos;s deflection, the last ten minutes) as CSV text.
Home: straighten the chain. Ctrl++ and Ctrl+-: magnify the deflections as drawn.
F1: help, with every key and what the picture shows.</source>
        <translation>Im gestoppten Zustand einen Punkt mit der linken Maustaste ziehen, um die Anfangsform festzulegen.
Strg+C: Bild kopieren.
Strg+Umschalt+C: Lauf (Zeit und Auslenkung jedes Punkts, die letzten zehn Minuten) als CSV-Text kopieren.
Pos1: Kette gerade richten. Strg++ und Strg+-: gezeichnete Auslenkungen vergrößern und verkleinern.
F1: Hilfe, mit allen Tasten und dem, was das Bild zeigt.</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The slider that scrubs through the last run&apos;s record.</extracomment>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>The last run&apos;s recorded time: drag to see the chain then (keys , and .)</source>
        <translation>Die aufgezeichnete Zeit des letzten Laufs: ziehen, um die Kette zu jenem Zeitpunkt zu sehen (Tasten , und .)</translation>
    </message>
</context>
<context>
    <name>zv::CanvasMenu</name>
    <message>
        <source>Straighten the chain</source>
        <extracomment>Every node&apos;s deflection back to zero, the chain hanging straight.</extracomment>
        <translation>Kette gerade richten</translation>
    </message>
    <message>
        <source>Magnify the deflections</source>
        <extracomment>Draw the nodes&apos; sideways deflections larger than they are.</extracomment>
        <translation>Auslenkungen vergrößern</translation>
    </message>
    <message>
        <source>Reduce the magnification</source>
        <translation>Vergrößerung verringern</translation>
    </message>
    <message>
        <source>Deflections at true size</source>
        <translation>Auslenkungen in wahrer Größe</translation>
    </message>
    <message>
        <source>Copy the set-up as text</source>
        <translation>Aufbau als Text kopieren</translation>
    </message>
    <message>
        <source>Paste a set-up</source>
        <translation>Aufbau einfügen</translation>
    </message>
    <message>
        <source>Step one frame</source>
        <extracomment>Move a paused run on by one frame of run time.</extracomment>
        <translation>Ein Bild weiter</translation>
    </message>
</context>
<context>
    <name>zv::ConvergenceChart</name>
    <message>
        <source>Step (s)</source>
        <extracomment>The axis of the integration step, in s</extracomment>
        <translation>Schrittweite (s)</translation>
    </message>
    <message>
        <source>Error at the end (m)</source>
        <translation>Fehler am Ende (m)</translation>
    </message>
    <message>
        <source>Euler, Float</source>
        <translation>Euler, Einfach</translation>
    </message>
    <message>
        <source>Euler, Double</source>
        <translation>Euler, Doppelt</translation>
    </message>
    <message>
        <source>RK4, Float</source>
        <translation>RK4, Einfach</translation>
    </message>
    <message>
        <source>RK4, Double</source>
        <translation>RK4, Doppelt</translation>
    </message>
    <message>
        <source>Diverged</source>
        <translation>Divergiert</translation>
    </message>
    <message>
        <source>Current choice</source>
        <translation>Aktuelle Wahl</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>Steigung 1</translation>
    </message>
    <message>
        <source>Slope 4</source>
        <translation>Steigung 4</translation>
    </message>
</context>
<context>
    <name>zv::EnergyChart</name>
    <message>
        <source>Kinetic</source>
        <extracomment>The kinetic energy of the chain</extracomment>
        <translation>Kinetisch</translation>
    </message>
    <message>
        <source>Potential</source>
        <extracomment>The potential energy of the chain</extracomment>
        <translation>Potentiell</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The total energy of the chain, kinetic and potential</extracomment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Driver work</source>
        <extracomment>The energy that the driver has put into the chain</extracomment>
        <translation>Arbeit des Erregers</translation>
    </message>
    <message>
        <source>Linear drag loss</source>
        <translation>Linearer Reibungsverlust</translation>
    </message>
    <message>
        <source>Quadratic drag loss</source>
        <translation>Quadratischer Reibungsverlust</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>Total energy less the driver&apos;s work plus the losses: zero while the run is accurate</extracomment>
        <translation>Bilanz</translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation>Laufzeit (s)</translation>
    </message>
    <message>
        <source>Energy (J)</source>
        <translation>Energie (J)</translation>
    </message>
</context>
<context>
    <name>zv::ErrorChart</name>
    <message>
        <source>Run time (s)</source>
        <translation>Laufzeit (s)</translation>
    </message>
    <message>
        <source>Largest node error (m)</source>
        <translation>Größter Fehler (m)</translation>
    </message>
    <message>
        <source>Relative error</source>
        <translation>Relativer Fehler</translation>
    </message>
    <message>
        <source>Error (m)</source>
        <translation>Fehler (m)</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Hilfe zu %1</translation>
    </message>
</context>
<context>
    <name>zv::InputDescriptions</name>
    <message>
        <source>Segment count</source>
        <translation>Segmentanzahl</translation>
    </message>
    <message>
        <source>Segment count: the number of segments in the chain; resonance presets are offered up to 9 segments</source>
        <translation>Segmentanzahl: die Zahl der Segmente der Kette; Resonanz-Voreinstellungen gibt es bis zu 9 Segmenten</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>Segmentlänge</translation>
    </message>
    <message>
        <source>Segment length in m: the distance between neighbouring nodes</source>
        <translation>Segmentlänge in m: der Abstand benachbarter Punkte</translation>
    </message>
    <message>
        <source>Node mass</source>
        <translation>Punktmasse</translation>
    </message>
    <message>
        <source>Node mass in kg: the mass of each node</source>
        <translation>Punktmasse in kg: die Masse jedes Punkts</translation>
    </message>
    <message>
        <source>Node radius</source>
        <translation>Punktradius</translation>
    </message>
    <message>
        <source>Node radius in m: the size of each node, which sets its drag in the fluid</source>
        <translation>Punktradius in m: die Größe jedes Punkts, die seine Reibung im Fluid bestimmt</translation>
    </message>
    <message>
        <source>Angular frequency preset</source>
        <translation>Voreinstellung der Kreisfrequenz</translation>
    </message>
    <message>
        <source>Angluar frequency</source>
        <extracomment>The label of the driver&apos;s angular frequency, over its presets and its value.</extracomment>
        <translation>Kreisfrequenz</translation>
    </message>
    <message>
        <source>Angular frequency preset: Custom, or a resonance of the chain for the current segment count and length, which sets the angular frequency</source>
        <translation>Voreinstellung der Kreisfrequenz: Eigener Wert oder eine Resonanz der Kette für die aktuelle Segmentanzahl und Segmentlänge, die die Kreisfrequenz setzt</translation>
    </message>
    <message>
        <source>Angular frequency</source>
        <translation>Kreisfrequenz</translation>
    </message>
    <message>
        <source>Angular frequency in rad/s: how fast the driver shakes the anchor</source>
        <translation>Kreisfrequenz in rad/s: wie schnell der Erreger den Aufhängepunkt hin und her bewegt</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Amplitude in m: how far the driver moves the anchor to either side</source>
        <translation>Amplitude in m: wie weit der Erreger den Aufhängepunkt nach jeder Seite auslenkt</translation>
    </message>
    <message>
        <source>Viscosity</source>
        <translation>Viskosität</translation>
    </message>
    <message>
        <source>Viscosity in Pa·s: the fluid&apos;s dynamic viscosity, a drag in proportion to speed</source>
        <translation>Viskosität in Pa·s: die dynamische Viskosität des Fluids, eine Reibung proportional zur Geschwindigkeit</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Density in kg/m³: the fluid&apos;s density, a drag in proportion to speed squared</source>
        <translation>Dichte in kg/m³: die Dichte des Fluids, eine Reibung proportional zum Quadrat der Geschwindigkeit</translation>
    </message>
    <message>
        <source>Integrator</source>
        <extracomment>The integration method, Euler or RK4.</extracomment>
        <translation>Integrator</translation>
    </message>
    <message>
        <source>Integrator: Euler (first order) or RK4 (classical fourth-order Runge-Kutta)</source>
        <translation>Integrator: Euler (erster Ordnung) oder RK4 (klassisches Runge-Kutta-Verfahren vierter Ordnung)</translation>
    </message>
    <message>
        <source>Precision</source>
        <extracomment>The floating-point precision of the integration, Float or Double.</extracomment>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Precision: the integration&apos;s arithmetic, Float (single) or Double</source>
        <translation>Genauigkeit: die Gleitkommaarithmetik der Integration, Einfach (einfache Genauigkeit) oder Doppelt</translation>
    </message>
    <message>
        <source>Integration step</source>
        <translation>Schrittweite der Integration</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The label of the integration step 2^-k s, not a step of the run.</extracomment>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Integration step 2^-k s, set by k from 6 (15.625 ms) to 16 (about 0.0153 ms): smaller steps are more accurate and cost more computing time</source>
        <translation>Schrittweite der Integration 2^-k s, eingestellt über k von 6 (15.625 ms) bis 16 (etwa 0.0153 ms): Kleinere Schrittweiten sind genauer und kosten mehr Rechenzeit</translation>
    </message>
</context>
<context>
    <name>zv::Interface</name>
    <message>
        <source>Integration step 2^-%1 s = %2 ms</source>
        <extracomment>The step&apos;s tooltip: %1 the exponent k, %2 the step in milliseconds.</extracomment>
        <translation>Schrittweite der Integration 2^-%1 s = %2 ms</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a run, or resumes a paused one.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button that ends the run.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that holds the run.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The button that shows and hides the analysis view.</extracomment>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Pendulum properties</source>
        <translation>Pendeleigenschaften</translation>
    </message>
    <message>
        <source>Driver properties.</source>
        <translation>Erregereigenschaften</translation>
    </message>
    <message>
        <source>Fluid properties</source>
        <translation>Fluideigenschaften</translation>
    </message>
    <message>
        <source>Integrator properties</source>
        <translation>Integratoreigenschaften</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The first entry of the angular frequency&apos;s presets: a frequency of the user&apos;s own.</extracomment>
        <translation>Eigener Wert</translation>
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
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Double</source>
        <extracomment>The floating-point precision: double precision (64 bits), as C&apos;s double.</extracomment>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Start the simulation, or resume it after Pause (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Space.</extracomment>
        <translation>Simulation starten oder nach Pause fortsetzen (%1)</translation>
    </message>
    <message>
        <source>Stop the simulation and return the chain to its set-up configuration (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Esc.</extracomment>
        <translation>Simulation stoppen und die Kette in ihre eingestellte Form zurückbringen (%1)</translation>
    </message>
    <message>
        <source>Pause the simulation; Start resumes it (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Space.</extracomment>
        <translation>Simulation anhalten; Start setzt sie fort (%1)</translation>
    </message>
    <message>
        <source>Show or hide the analysis: the chain&apos;s normal modes, where its energy goes and its response to the driver (%1)</source>
        <extracomment>%1: the key that does the same, e.g. F2.</extracomment>
        <translation>Analyse zeigen oder verbergen: die Eigenschwingungen der Kette, wohin ihre Energie geht, und ihre Antwort auf den Erreger (%1)</translation>
    </message>
    <message>
        <source>Resonance %1</source>
        <extracomment>Entry k of the angular frequency&apos;s presets: the chain&apos;s k-th resonance.</extracomment>
        <translation>Resonanz %1</translation>
    </message>
</context>
<context>
    <name>zv::ModeBars</name>
    <message>
        <source>No run</source>
        <extracomment>In place of the bars of the energy per mode, before any run</extracomment>
        <translation>Kein Lauf</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <extracomment>Above the bars: %1 the largest mode&apos;s energy, as &quot;1.0854 J&quot;</extracomment>
        <translation>Maximum: %1</translation>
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
        <translation>Erreger, zuletzt</translation>
    </message>
    <message>
        <source>Node %1, last run</source>
        <extracomment>A legend entry: the deflection of node number %1 in the run that has stopped</extracomment>
        <translation>Punkt %1, zuletzt</translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation>Laufzeit (s)</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>A legend entry: the driver&apos;s (the anchor&apos;s) deflection</extracomment>
        <translation>Erreger</translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>A legend entry: the picked node&apos;s deflection, before its number is known</extracomment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Node %1</source>
        <extracomment>A legend entry naming the chain&apos;s node number %1, counted from the top</extracomment>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m, phase %5° against the driver.</source>
        <extracomment>%1 the node&apos;s name as the legend names it, as &quot;Node 3&quot;</extracomment>
        <translation>%1: Periode %2 s (ω %3 rad/s), Amplitude %4 m, Phase %5° gegenüber dem Erreger.</translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m, not yet swinging with the driver.</source>
        <translation>%1: Periode %2 s (ω %3 rad/s), Amplitude %4 m, schwingt noch nicht mit dem Erreger.</translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m.</source>
        <translation>%1: Periode %2 s (ω %3 rad/s), Amplitude %4 m.</translation>
    </message>
    <message>
        <source>Driver: period %1 s (ω %2 rad/s).</source>
        <translation>Erreger: Periode %1 s (ω %2 rad/s).</translation>
    </message>
    <message>
        <source>Exact, linear, at %1 rad/s (period %2 s): amplitude %3 m, phase %4°.</source>
        <translation>Exakt, linear, bei %1 rad/s (Periode %2 s): Amplitude %3 m, Phase %4°.</translation>
    </message>
</context>
<context>
    <name>zv::MotionMeasure</name>
    <message>
        <source>Not enough motion to measure: the node is at rest.</source>
        <translation>Zu wenig Bewegung zum Messen: Der Punkt ist in Ruhe.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the node in the last %1 s.</source>
        <extracomment>Shown on the motion plot; %1 is the plot&apos;s span in seconds.</extracomment>
        <translation>Zu wenig Bewegung zum Messen: weniger als eine ganze Periode des Punkts in den letzten %1 s.</translation>
    </message>
    <message>
        <source>The node swings too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>Der Punkt schwingt zu schnell, um ihn mit den Abtastwerten des Diagramms zu messen; den Lauf verlangsamen.</translation>
    </message>
    <message>
        <source>Nothing to measure: the node&apos;s deflection is no longer a finite number.</source>
        <translation>Nichts zu messen: Die Auslenkung des Punkts ist keine endliche Zahl mehr.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: the driver is at rest.</source>
        <translation>Zu wenig Bewegung zum Messen: Der Erreger ist in Ruhe.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the driver in the last %1 s.</source>
        <extracomment>Shown on the motion plot; %1 is the plot&apos;s span in seconds.</extracomment>
        <translation>Zu wenig Bewegung zum Messen: weniger als eine ganze Periode des Erregers in den letzten %1 s.</translation>
    </message>
    <message>
        <source>The driver moves too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>Der Erreger bewegt sich zu schnell, um ihn mit den Abtastwerten des Diagramms zu messen; den Lauf verlangsamen.</translation>
    </message>
    <message>
        <source>Nothing to measure: the driver&apos;s deflection is no longer a finite number.</source>
        <translation>Nichts zu messen: Die Auslenkung des Erregers ist keine endliche Zahl mehr.</translation>
    </message>
</context>
<context>
    <name>zv::ResponseChart</name>
    <message>
        <source>Not settled</source>
        <extracomment>A legend entry: measured points that had not settled when the measurement stopped</extracomment>
        <translation>Nicht eingeschwungen</translation>
    </message>
    <message>
        <source>Angular frequency (rad/s)</source>
        <translation>Kreisfrequenz (rad/s)</translation>
    </message>
    <message>
        <source>Amplitude (m)</source>
        <translation>Amplitude (m)</translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <extracomment>The axis of the phase against the driver, in degrees</extracomment>
        <translation>Phase (°)</translation>
    </message>
    <message>
        <source>Bottom node</source>
        <extracomment>A legend entry: the response of the chain&apos;s lowest node</extracomment>
        <translation>Unterster Punkt</translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>A legend entry: the response of the node picked on the page, before its number is known</extracomment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A legend entry: the picked node&apos;s phase against the driver</extracomment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>A legend entry: the amplitudes measured by integrating the equations</extracomment>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Node %1</source>
        <extracomment>A legend entry naming the chain&apos;s node number %1, counted from the top</extracomment>
        <translation>Punkt %1</translation>
    </message>
</context>
<context>
    <name>zv::ResponsePage</name>
    <message>
        <source>Whole range</source>
        <extracomment>The button that shows the whole range of driving frequencies again after a zoom</extracomment>
        <translation>Gesamter Bereich</translation>
    </message>
    <message>
        <source>Show the whole range of driving frequencies again (or double-click the plot); the wheel zooms about the pointer, a drag with the right button zooms to a range</source>
        <translation>Wieder den gesamten Bereich der Erregerfrequenzen zeigen (oder auf das Diagramm doppelklicken); das Mausrad zoomt um den Zeiger, Ziehen mit der rechten Taste zoomt auf einen Bereich</translation>
    </message>
    <message>
        <source>Settled: %1, capped: %2, below resolution: %3.</source>
        <translation>Eingeschwungen: %1, Zeitgrenze erreicht: %2, unter der Auflösung: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lie below what the precision resolves and are not drawn.</source>
        <translation>
            <numerusform>%n liegt unter dem, was die Genauigkeit auflöst, und wird nicht gezeichnet.</numerusform>
            <numerusform>%n liegen unter dem, was die Genauigkeit auflöst, und werden nicht gezeichnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Frequency response</source>
        <translation>Frequenzgang</translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>The input of the node, counted from the top, whose response and motion are drawn</extracomment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>The node whose response and motion are drawn beside the bottom node&apos;s, counted from the top</source>
        <translation>Der Punkt, dessen Antwort und Bewegung neben denen des untersten Punkts gezeichnet werden, von oben gezählt</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A check box: draw the node&apos;s phase against the driver</extracomment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Draw the node&apos;s phase against the driver, in degrees (right axis): 0 in phase, −90 a quarter period behind</source>
        <translation>Die Phase des Punkts gegenüber dem Erreger zeichnen, in Grad (rechte Achse): 0 in Phase, −90 eine Viertelperiode zurück</translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>The button that starts measuring the response (a verb)</extracomment>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Integrate the chain&apos;s equations, both drags included, with the panel&apos;s integrator, precision and step, at frequencies denser near the modes, each from rest until it settles</source>
        <translation>Die Gleichungen der Kette integrieren, beide Reibungsanteile eingeschlossen, mit Integrator, Genauigkeit und Schrittweite des Bedienfelds, bei Frequenzen, die nahe den Moden dichter liegen, jede aus der Ruhe, bis sie eingeschwungen ist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops the measurement</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the measurement</source>
        <translation>Messung abbrechen</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Fortschritt der Messung</translation>
    </message>
    <message>
        <source>Frequencies measured of those to measure</source>
        <translation>Gemessene Frequenzen von allen zu messenden</translation>
    </message>
    <message>
        <source>Response chart</source>
        <translation>Frequenzgangdiagramm</translation>
    </message>
    <message>
        <source>Steady-state amplitude against the driving frequency; dashed lines mark the normal modes, the red line the driver. Click or drag while stopped to set the driver&apos;s frequency</source>
        <translation>Amplitude im eingeschwungenen Zustand über der Erregerfrequenz; gestrichelte Linien markieren die Eigenschwingungen, die rote Linie den Erreger. Im gestoppten Zustand klicken oder ziehen, um die Frequenz des Erregers zu setzen</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Motion chart</source>
        <translation>Bewegungsdiagramm</translation>
    </message>
    <message>
        <source>The driver&apos;s deflection and the node&apos;s over the last 10 s of run time: in phase below a resonance, a quarter period behind at it, opposite above it</source>
        <translation>Die Auslenkung des Erregers und die des Punkts über die letzten 10 s Laufzeit: unterhalb einer Resonanz in Phase, bei ihr eine Viertelperiode zurück, oberhalb gegenphasig</translation>
    </message>
    <message>
        <source>Motion measured</source>
        <translation>Gemessene Bewegung</translation>
    </message>
    <message>
        <source>The chosen node&apos;s period, angular frequency, amplitude and phase against the driver over its last whole periods, and the driver&apos;s, beside the exact linear response</source>
        <translation>Periode, Kreisfrequenz, Amplitude und Phase des gewählten Punkts gegenüber dem Erreger über seine letzten ganzen Perioden, dazu die des Erregers, neben der exakten linearen Antwort</translation>
    </message>
    <message>
        <source>Slower</source>
        <extracomment>The button that halves the run&apos;s speed</extracomment>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Halve the run&apos;s speed, down to 1/8× (key [)</source>
        <translation>Das Tempo des Laufs halbieren, bis 1/8× (Taste [)</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>The button that doubles the run&apos;s speed</extracomment>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Double the run&apos;s speed, up to 8× (key ])</source>
        <translation>Das Tempo des Laufs verdoppeln, bis 8× (Taste ])</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The button that advances a paused run by one frame (not the integration step)</extracomment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Advance the paused run by one frame of run time (key .)</source>
        <translation>Den pausierten Lauf um ein Bild Laufzeit weiterschalten (Taste .)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The run&apos;s speed: run seconds per second of the clock</source>
        <translation>Das Tempo des Laufs: Laufsekunden pro Sekunde Echtzeit</translation>
    </message>
    <message>
        <source>Real time</source>
        <extracomment>The run&apos;s speed: one run second per second of the clock</extracomment>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Exact for the linear model: the linear drag (viscosity) is included, the quadratic drag (density) is left out.</source>
        <translation>Exakt für das lineare Modell: Die lineare Reibung (Viskosität) ist enthalten, die quadratische Reibung (Dichte) nicht.</translation>
    </message>
    <message>
        <source>The driver stands still (amplitude 0): set its amplitude to see the response.</source>
        <translation>Der Erreger steht still (Amplitude 0): Für den Frequenzgang seine Amplitude einstellen.</translation>
    </message>
    <message>
        <source>Without viscosity the amplitude grows without bound at a resonance: the peaks are cut off at the top.</source>
        <translation>Ohne Viskosität wächst die Amplitude bei einer Resonanz unbegrenzt: Die Spitzen sind oben abgeschnitten.</translation>
    </message>
    <message>
        <source>Peaks above a thousand times the driver&apos;s amplitude are cut off at the top.</source>
        <translation>Spitzen über dem Tausendfachen der Amplitude des Erregers sind oben abgeschnitten.</translation>
    </message>
    <message>
        <source>With density the measured peaks fall below the curve: the quadratic drag, growing with the square of the speed, damps the large swings at a resonance most.</source>
        <translation>Mit Dichte liegen die gemessenen Spitzen unter der Kurve: Die quadratische Reibung, die mit dem Quadrat der Geschwindigkeit wächst, dämpft die großen Schwingungen bei einer Resonanz am stärksten.</translation>
    </message>
    <message>
        <source>The driver stands still: set its amplitude above 0 to measure.</source>
        <translation>Der Erreger steht still: Für eine Messung seine Amplitude über 0 einstellen.</translation>
    </message>
    <message>
        <source>Without viscosity or density the chain cannot reach a steady state: its amplitude grows without bound at a resonance. Set a viscosity or a density to measure.</source>
        <translation>Ohne Viskosität oder Dichte kann die Kette keinen eingeschwungenen Zustand erreichen: Ihre Amplitude wächst bei einer Resonanz unbegrenzt. Für eine Messung eine Viskosität oder eine Dichte einstellen.</translation>
    </message>
    <message numerus="yes">
        <source>Measuring %n frequencies, each from the chain&apos;s linear steady state until it settles…</source>
        <translation>
            <numerusform>%n Frequenz wird gemessen, vom linearen eingeschwungenen Zustand der Kette aus, bis sie eingeschwungen ist…</numerusform>
            <numerusform>%n Frequenzen werden gemessen, jede vom linearen eingeschwungenen Zustand der Kette aus, bis sie eingeschwungen ist…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %n frequencies.</source>
        <translation>
            <numerusform>Abgebrochen nach %1 von %n Frequenz.</numerusform>
            <numerusform>Abgebrochen nach %1 von %n Frequenzen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured %n frequencies.</source>
        <translation>
            <numerusform>%n Frequenz gemessen.</numerusform>
            <numerusform>%n Frequenzen gemessen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not settle within %1 s of simulated time.</source>
        <extracomment>%n how many of the measured frequencies, %1 the time cap in seconds</extracomment>
        <translation>
            <numerusform>%n ist nicht innerhalb von %1 s simulierter Zeit eingeschwungen.</numerusform>
            <numerusform>%n sind nicht innerhalb von %1 s simulierter Zeit eingeschwungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n diverged: choose RK4 or a smaller step.</source>
        <extracomment>%n how many of the measured frequencies</extracomment>
        <translation>
            <numerusform>%n ist divergiert: RK4 oder eine kleinere Schrittweite wählen.</numerusform>
            <numerusform>%n sind divergiert: RK4 oder eine kleinere Schrittweite wählen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::RunNotices</name>
    <message>
        <source>Double-precision time limit reached at %1 s: the simulated time can no longer advance with this step. Press Stop, choose a coarser step, then Start.</source>
        <extracomment>Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>Zeitgrenze der doppelten Genauigkeit bei %1 s erreicht: Die simulierte Zeit kann mit dieser Schrittweite nicht mehr fortschreiten. „Stopp“ drücken, eine gröbere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>Single-precision time limit reached at %1 s: the simulated time can no longer advance with this step. Press Stop, choose &quot;Double&quot; precision or a coarser step, then Start.</source>
        <extracomment>&quot;Double&quot; is the panel&apos;s precision choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Zeitgrenze der einfachen Genauigkeit bei %1 s erreicht: Die simulierte Zeit kann mit dieser Schrittweite nicht mehr fortschreiten. „Stopp“ drücken, die Genauigkeit „Doppelt“ oder eine gröbere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the numbers grew without bound. Press Stop, choose a smaller step, then Start.</source>
        <extracomment>Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>Das Verfahren ist bei %1 s divergiert: Die Zahlen sind unbegrenzt gewachsen. „Stopp“ drücken, eine kleinere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the numbers grew without bound. Press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>&quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Das Verfahren ist bei %1 s divergiert: Die Zahlen sind unbegrenzt gewachsen. „Stopp“ drücken, „RK4“ oder eine kleinere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>At %1 s the chain swung out to %2 times its length, far beyond the small swings its equations describe. Press Stop, choose a smaller step or some viscosity, then Start.</source>
        <extracomment>%2 is a whole number. Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>Bei %1 s ist die Kette bis zum %2-Fachen ihrer Länge ausgeschwungen, weit jenseits der kleinen Schwingungen, die ihre Gleichungen beschreiben. „Stopp“ drücken, eine kleinere Schrittweite oder etwas Viskosität wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the chain swung out to %2 times its length, far beyond the small swings its equations describe. Press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>%2 is a whole number. &quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Das Verfahren ist bei %1 s divergiert: Die Kette ist bis zum %2-Fachen ihrer Länge ausgeschwungen, weit jenseits der kleinen Schwingungen, die ihre Gleichungen beschreiben. „Stopp“ drücken, „RK4“ oder eine kleinere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. &quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Ungenau seit %1 s: Die Energie der Kette passt nicht mehr zur Arbeit des Erregers und zu den Reibungsverlusten (Abweichung über %2&#xa0;% der größten Energie des Laufs), die gezeigte Bewegung ist also der Fehler des Verfahrens, nicht die der Kette. Für die wahre Bewegung „Stopp“ drücken, „RK4“ oder eine kleinere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;Double&quot; precision or a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. &quot;Double&quot; is the panel&apos;s precision choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Ungenau seit %1 s: Die Energie der Kette passt nicht mehr zur Arbeit des Erregers und zu den Reibungsverlusten (Abweichung über %2&#xa0;% der größten Energie des Laufs), die gezeigte Bewegung ist also der Fehler des Verfahrens, nicht die der Kette. Für die wahre Bewegung „Stopp“ drücken, die Genauigkeit „Doppelt“ oder eine kleinere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>Ungenau seit %1 s: Die Energie der Kette passt nicht mehr zur Arbeit des Erregers und zu den Reibungsverlusten (Abweichung über %2&#xa0;% der größten Energie des Laufs), die gezeigte Bewegung ist also der Fehler des Verfahrens, nicht die der Kette. Für die wahre Bewegung „Stopp“ drücken, eine kleinere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>Slow motion: this computer cannot integrate the chain in real time, so the run shows %1% of real time. Fewer segments or a coarser step run faster.</source>
        <extracomment>%1 is a whole percentage.</extracomment>
        <translation>Zeitlupe: Dieser Rechner kann die Kette nicht in Echtzeit integrieren, daher zeigt der Lauf %1&#xa0;% der Echtzeit. Mit weniger Segmenten oder einer gröberen Schrittweite läuft die Simulation schneller.</translation>
    </message>
    <message>
        <source>Slow motion: this computer cannot integrate the chain at %1, so the run shows %2% of that speed. Fewer segments, a coarser step or a lower speed run faster.</source>
        <extracomment>%1 is the chosen speed as the status line shows it, e.g. &quot;2× speed&quot; or &quot;1/4× speed&quot;; %2 a whole percentage.</extracomment>
        <translation>Zeitlupe: Dieser Rechner kann die Kette nicht mit %1 integrieren, daher zeigt der Lauf %2&#xa0;% dieses Tempos. Mit weniger Segmenten, einer gröberen Schrittweite oder einem niedrigeren Tempo läuft die Simulation schneller.</translation>
    </message>
    <message>
        <source>Nothing moves: the chain hangs straight and the driver stands still. Drag a node with the mouse while stopped, excite a mode in the analysis view (F2) or set the driver&apos;s amplitude, then Start.</source>
        <extracomment>F2 is the key that opens the analysis view; Start is the panel&apos;s button: use its label as the translated panel shows it.</extracomment>
        <translation>Nichts bewegt sich: Die Kette hängt gerade, und der Erreger steht still. Im gestoppten Zustand einen Punkt mit der Maus ziehen, in der Analyseansicht (F2) eine Mode anregen oder die Amplitude des Erregers einstellen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>%1× speed</source>
        <extracomment>The chosen time scale in the status line: the run goes %1 times as fast as real time (%1 is 2, 4 or 8).</extracomment>
        <translation>%1× Tempo</translation>
    </message>
    <message>
        <source>1/%1× speed</source>
        <extracomment>The chosen time scale in the status line: the run goes at 1/%1 of real time (%1 is 2, 4 or 8).</extracomment>
        <translation>1/%1× Tempo</translation>
    </message>
</context>
<context>
    <name>zv::SetupExchange</name>
    <message>
        <source>Paste a set-up</source>
        <translation>Aufbau einfügen</translation>
    </message>
    <message>
        <source>The set-up was not pasted; nothing has changed.</source>
        <translation>Der Aufbau wurde nicht eingefügt; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>A set-up can be pasted only while no run is active: stop the run first.</source>
        <translation>Ein Aufbau kann nur eingefügt werden, solange kein Lauf aktiv ist: zuerst den Lauf stoppen.</translation>
    </message>
</context>
<context>
    <name>zv::SetupText</name>
    <message>
        <source>This text is not a Chain Pendulum set-up: its first line should read “%1”.</source>
        <extracomment>%1 is the first line of every set-up text, &quot;Chain Pendulum set-up, version 1&quot;, which stays English: the program reads it.</extracomment>
        <translation>Dieser Text ist kein Aufbau des Kettenpendels: Seine erste Zeile müsste „%1“ lauten.</translation>
    </message>
    <message>
        <source>This set-up is of format version “%1”, which this program cannot read; it reads version %2.</source>
        <extracomment>%1 is the version the text&apos;s first line gives, %2 the one this program reads.</extracomment>
        <translation>Dieser Aufbau hat die Formatversion „%1“, die dieses Programm nicht lesen kann; es liest Version %2.</translation>
    </message>
    <message>
        <source>Line %1 is not of the form “name = value”: “%2”.</source>
        <extracomment>%1 is a line number, %2 the line. &quot;name = value&quot; shows the form of a set-up line.</extracomment>
        <translation>Zeile %1 hat nicht die Form „Name = Wert“: „%2“.</translation>
    </message>
    <message>
        <source>Line %1 names no input of a set-up: “%2”.</source>
        <extracomment>%1 is a line number, %2 the name the line gives.</extracomment>
        <translation>Zeile %1 nennt keine Eingabe eines Aufbaus: „%2“.</translation>
    </message>
    <message>
        <source>Line %1 gives “%2” a second time; it was given on line %3.</source>
        <extracomment>%1 and %3 are line numbers, %2 a field name of the set-up text, which stays English.</extracomment>
        <translation>Zeile %1 gibt „%2“ ein zweites Mal an; es wurde bereits in Zeile %3 angegeben.</translation>
    </message>
    <message>
        <source>The set-up has no “%1” line.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>Dem Aufbau fehlt die Zeile „%1“.</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8, so it is not a set-up.</source>
        <translation>Der Text ist kein gültiges UTF-8 und damit kein Aufbau.</translation>
    </message>
    <message>
        <source>“%1” has no value.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English: the text holds it so.</extracomment>
        <translation>„%1“ hat keinen Wert.</translation>
    </message>
    <message>
        <source>“%1” takes no unit; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 what the text gives after the number.</extracomment>
        <translation>„%1“ hat keine Einheit; der Text gibt „%2“ an.</translation>
    </message>
    <message>
        <source>“%1” is in %2; the text gives “%3”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 its unit symbol (m, kg, rad/s, Pa·s, kg/m³, s); %3 what the text gives after the number.</extracomment>
        <translation>„%1“ wird in %2 angegeben; der Text gibt „%3“ an.</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3; the text gives %4.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 to %4 are numbers.</extracomment>
        <translation>„%1“ muss zwischen %2 und %3 liegen; der Text gibt %4 an.</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3 %4; the text gives %5.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2, %3 and %5 are numbers, %4 the unit symbol (m, kg, rad/s, Pa·s, kg/m³).</extracomment>
        <translation>„%1“ muss zwischen %2 und %3 %4 liegen; der Text gibt %5 an.</translation>
    </message>
    <message>
        <source>“%1” must be a finite number; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>„%1“ muss eine endliche Zahl sein; der Text gibt „%2“ an.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number from %2 to %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>„%1“ muss eine ganze Zahl zwischen %2 und %3 sein; der Text gibt „%4“ an.</translation>
    </message>
    <message>
        <source>“%1” must be 2^-k s with k a whole number from %2 to %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; &quot;2^-k s&quot; is how the text writes a step, k a whole number, s seconds.</extracomment>
        <translation>„%1“ muss 2^-k s sein, mit k einer ganzen Zahl zwischen %2 und %3; der Text gibt „%4“ an.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, %2 and %3 the two values it accepts (Euler or RK4, Float or Double): all stay English, as the text holds them.</extracomment>
        <translation>„%1“ muss %2 oder %3 sein; der Text gibt „%4“ an.</translation>
    </message>
    <message>
        <source>“%1” must give as many values as there are segments, %2, from the top node down (the anchor&apos;s is always 0); the text gives %3.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>„%1“ muss so viele Werte angeben, wie es Segmente gibt, %2, vom obersten Punkt abwärts (der des Aufhängepunkts ist immer 0); der Text gibt %3 an.</translation>
    </message>
    <message>
        <source>Deflections are in m; the text gives “%1” for node %2.</source>
        <extracomment>m is the unit symbol metre, as the text writes it.</extracomment>
        <translation>Auslenkungen werden in m angegeben; der Text gibt „%1“ für Punkt %2 an.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a finite number; the text gives “%2”.</source>
        <translation>Die Auslenkung von Punkt %1 muss eine endliche Zahl sein; der Text gibt „%2“ an.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a number; the text gives “%2”.</source>
        <translation>Die Auslenkung von Punkt %1 muss eine Zahl sein; der Text gibt „%2“ an.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be from %2 to %3 m (the segment count times the longest segment length to either side); the text gives %4.</source>
        <translation>Die Auslenkung von Punkt %1 muss zwischen %2 und %3 m liegen (die Segmentanzahl mal die größte Segmentlänge nach jeder Seite); der Text gibt %4 an.</translation>
    </message>
    <message>
        <source>“%1” must be a number; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>„%1“ muss eine Zahl sein; der Text gibt „%2“ an.</translation>
    </message>
    <message>
        <source>The text is longer than any set-up can be (at most %1 bytes).</source>
        <translation>Der Text ist länger, als ein Aufbau sein kann (höchstens %1 Bytes).</translation>
    </message>
    <message>
        <source>The text holds a NUL character on line %1: it is binary data, not a set-up.</source>
        <translation>Der Text enthält in Zeile %1 ein NUL-Zeichen: Er besteht aus Binärdaten und ist kein Aufbau.</translation>
    </message>
    <message>
        <source>The text holds the control character U+%1 on line %2, which no set-up holds.</source>
        <extracomment>%1 is the character&apos;s code in hexadecimal, %2 a line number.</extracomment>
        <translation>Der Text enthält in Zeile %2 das Steuerzeichen U+%1, das in keinem Aufbau vorkommt.</translation>
    </message>
</context>
<context>
    <name>zv::StatusReadout</name>
    <message>
        <source>Replay</source>
        <extracomment>The readout&apos;s state line: the last run&apos;s record is being shown.</extracomment>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Frozen</source>
        <extracomment>The readout&apos;s state line: the run reached its time limit or diverged and can no longer move.</extracomment>
        <translation>Eingefroren</translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>The readout&apos;s state line: the run goes.</extracomment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The readout&apos;s state line: the run is held.</extracomment>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The readout&apos;s state line: no run is active.</extracomment>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The run time; %1 the seconds as &quot;12.34&quot;, s the unit symbol.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>deflections ×%1</source>
        <extracomment>The deflections are drawn %1 times their true size.</extracomment>
        <translation>Auslenkungen ×%1</translation>
    </message>
    <message>
        <source>F1: help</source>
        <extracomment>The key F1 opens the help.</extracomment>
        <translation>F1: Hilfe</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>The real-time factor: %1 simulated seconds per wall-clock second, as &quot;1.00&quot;.</extracomment>
        <translation>%1× Echtzeit</translation>
    </message>
</context>
<context>
    <name>zv::TimeMarker</name>
    <message>
        <source>Replay</source>
        <extracomment>A chart&apos;s legend entry: the line at the instant a replay of the last run shows</extracomment>
        <translation>Wiedergabe</translation>
    </message>
</context>
</TS>
