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
</context>
<context>
    <name>RunNotices</name>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <translation>Ungenau seit %1 s: Die Energie der Kette passt nicht mehr zur Arbeit des Erregers und zu den Reibungsverlusten (Abweichung über %2&#xa0;% der größten Energie des Laufs), die gezeigte Bewegung ist also der Fehler des Verfahrens, nicht die der Kette. Für die wahre Bewegung „Stop“ drücken, „RK4“ oder eine kleinere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;Double&quot; precision or a smaller step, then Start.</source>
        <translation>Ungenau seit %1 s: Die Energie der Kette passt nicht mehr zur Arbeit des Erregers und zu den Reibungsverlusten (Abweichung über %2&#xa0;% der größten Energie des Laufs), die gezeigte Bewegung ist also der Fehler des Verfahrens, nicht die der Kette. Für die wahre Bewegung „Stop“ drücken, die Genauigkeit „Double“ oder eine kleinere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose a smaller step, then Start.</source>
        <translation>Ungenau seit %1 s: Die Energie der Kette passt nicht mehr zur Arbeit des Erregers und zu den Reibungsverlusten (Abweichung über %2&#xa0;% der größten Energie des Laufs), die gezeigte Bewegung ist also der Fehler des Verfahrens, nicht die der Kette. Für die wahre Bewegung „Stop“ drücken, eine kleinere Schrittweite wählen, dann „Start“ drücken.</translation>
    </message>
    <message>
        <source>Nothing moves: the chain hangs straight and the driver stands still. Drag a node with the mouse while stopped, excite a mode in the analysis view (F2) or set the driver&apos;s amplitude, then Start.</source>
        <translation>Nichts bewegt sich: Die Kette hängt gerade und der Erreger steht still. Ziehen Sie im gestoppten Zustand einen Knoten mit der Maus, regen Sie in der Analyseansicht (F2) eine Eigenschwingung an oder stellen Sie die Amplitude des Erregers ein und drücken Sie dann „Start“.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>The text is longer than any set-up can be (at most %1 bytes).</source>
        <translation>Der Text ist länger, als eine Konfiguration sein kann (höchstens %1 Bytes).</translation>
    </message>
    <message>
        <source>The text holds a NUL character on line %1: it is binary data, not a set-up.</source>
        <translation>Der Text enthält in Zeile %1 ein NUL-Zeichen: Er besteht aus Binärdaten, nicht aus einer Konfiguration.</translation>
    </message>
    <message>
        <source>The text holds the control character U+%1 on line %2, which no set-up holds.</source>
        <translation>Der Text enthält in Zeile %2 das Steuerzeichen U+%1, das in keiner Konfiguration vorkommt.</translation>
    </message>
</context>
<context>
    <name>zv::MotionChart</name>
    <message>
        <source>x (m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>Driver, last run</source>
        <translation>Erreger, letzter Lauf</translation>
    </message>
    <message>
        <source>Node %1, last run</source>
        <translation>Knoten %1, letzter Lauf</translation>
    </message>
</context>
<context>
    <name>zv::MotionMeasure</name>
    <message>
        <source>Not enough motion to measure: the node is at rest.</source>
        <translation>Zu wenig Bewegung zum Messen: Der Knoten ist in Ruhe.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the node in the last %1 s.</source>
        <translation>Zu wenig Bewegung zum Messen: weniger als eine ganze Periode des Knotens in den letzten %1 s.</translation>
    </message>
    <message>
        <source>The node swings too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>Der Knoten schwingt zu schnell, um ihn mit den Abtastwerten des Diagramms zu messen; verlangsamen Sie den Lauf.</translation>
    </message>
    <message>
        <source>Nothing to measure: the node&apos;s deflection is no longer a finite number.</source>
        <translation>Nichts zu messen: Die Auslenkung des Knotens ist keine endliche Zahl mehr.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: the driver is at rest.</source>
        <translation>Zu wenig Bewegung zum Messen: Der Erreger ist in Ruhe.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the driver in the last %1 s.</source>
        <translation>Zu wenig Bewegung zum Messen: weniger als eine ganze Periode des Erregers in den letzten %1 s.</translation>
    </message>
    <message>
        <source>The driver moves too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>Der Erreger bewegt sich zu schnell, um ihn mit den Abtastwerten des Diagramms zu messen; verlangsamen Sie den Lauf.</translation>
    </message>
    <message>
        <source>Nothing to measure: the driver&apos;s deflection is no longer a finite number.</source>
        <translation>Nichts zu messen: Die Auslenkung des Erregers ist keine endliche Zahl mehr.</translation>
    </message>
</context>
<context>
    <name>zv::Parser</name>
    <message>
        <source>“%1” has no value.</source>
        <translation>„%1“ hat keinen Wert.</translation>
    </message>
    <message>
        <source>“%1” takes no unit; the text gives “%2”.</source>
        <translation>„%1“ hat keine Einheit; der Text gibt „%2“ an.</translation>
    </message>
    <message>
        <source>“%1” is in %2; the text gives “%3”.</source>
        <translation>„%1“ wird in %2 angegeben; der Text gibt „%3“ an.</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3; the text gives %4.</source>
        <translation>„%1“ muss zwischen %2 und %3 liegen; der Text gibt %4 an.</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3 %4; the text gives %5.</source>
        <translation>„%1“ muss zwischen %2 und %3 %4 liegen; der Text gibt %5 an.</translation>
    </message>
    <message>
        <source>“%1” must be a finite number; the text gives “%2”.</source>
        <translation>„%1“ muss eine endliche Zahl sein; der Text gibt „%2“ an.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number from %2 to %3; the text gives “%4”.</source>
        <translation>„%1“ muss eine ganze Zahl zwischen %2 und %3 sein; der Text gibt „%4“ an.</translation>
    </message>
    <message>
        <source>“%1” must be 2^-k s with k a whole number from %2 to %3; the text gives “%4”.</source>
        <translation>„%1“ muss 2^-k s sein, mit k einer ganzen Zahl zwischen %2 und %3; der Text gibt „%4“ an.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3; the text gives “%4”.</source>
        <translation>„%1“ muss %2 oder %3 sein; der Text gibt „%4“ an.</translation>
    </message>
    <message>
        <source>“%1” must give as many values as there are segments, %2, from the top node down (the anchor&apos;s is always 0); the text gives %3.</source>
        <translation>„%1“ muss so viele Werte angeben, wie es Segmente gibt, %2, vom obersten Knoten abwärts (der des Aufhängepunkts ist immer 0); der Text gibt %3 an.</translation>
    </message>
    <message>
        <source>Deflections are in m; the text gives “%1” for node %2.</source>
        <translation>Auslenkungen werden in m angegeben; der Text gibt „%1“ für Knoten %2 an.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a finite number; the text gives “%2”.</source>
        <translation>Die Auslenkung von Knoten %1 muss eine endliche Zahl sein; der Text gibt „%2“ an.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a number; the text gives “%2”.</source>
        <translation>Die Auslenkung von Knoten %1 muss eine Zahl sein; der Text gibt „%2“ an.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be from %2 to %3 m (the segment count times the longest segment length to either side); the text gives %4.</source>
        <translation>Die Auslenkung von Knoten %1 muss zwischen %2 und %3 m liegen (die Segmentanzahl mal die größte Segmentlänge nach jeder Seite); der Text gibt %4 an.</translation>
    </message>
    <message>
        <source>“%1” must be a number; the text gives “%2”.</source>
        <translation>„%1“ muss eine Zahl sein; der Text gibt „%2“ an.</translation>
    </message>
</context>
<context>
    <name>zv::ResponseChart</name>
    <message>
        <source>Not settled</source>
        <translation>Nicht eingeschwungen</translation>
    </message>
</context>
<context>
    <name>zv::ResponsePage</name>
    <message>
        <source>Whole range</source>
        <translation>Gesamter Bereich</translation>
    </message>
    <message>
        <source>Show the whole range of driving frequencies again (or double-click the plot); the wheel zooms about the pointer, a drag with the right button zooms to a range</source>
        <translation>Wieder den gesamten Bereich der Erregerfrequenzen zeigen (oder doppelt in das Diagramm klicken); das Mausrad zoomt um den Zeiger, Ziehen mit der rechten Taste zoomt auf einen Bereich</translation>
    </message>
    <message>
        <source>Measuring %1 frequencies, each from the chain&apos;s linear steady state until it settles…</source>
        <translation>Messe %1 Frequenzen, jede vom linearen eingeschwungenen Zustand der Kette aus, bis sie sich einschwingt …</translation>
    </message>
    <message>
        <source>Settled: %1, capped: %2, below resolution: %3.</source>
        <translation>Eingeschwungen: %1, abgebrochen: %2, unter der Auflösung: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lie below what the precision resolves and are not drawn.</source>
        <translation>
            <numerusform>%n liegt unter dem, was die Genauigkeit auflöst, und wird nicht gezeichnet.</numerusform>
            <numerusform>%n liegen unter dem, was die Genauigkeit auflöst, und werden nicht gezeichnet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SetupText</name>
    <message>
        <source>This text is not a Chain Pendulum set-up: its first line should read “%1”.</source>
        <translation>Dieser Text ist keine Konfiguration des Kettenpendels: Seine erste Zeile müsste „%1“ lauten.</translation>
    </message>
    <message>
        <source>This set-up is of format version “%1”, which this program cannot read; it reads version %2.</source>
        <translation>Diese Konfiguration hat die Formatversion „%1“, die dieses Programm nicht lesen kann; es liest Version %2.</translation>
    </message>
    <message>
        <source>Line %1 is not of the form “name = value”: “%2”.</source>
        <translation>Zeile %1 hat nicht die Form „Name = Wert“: „%2“.</translation>
    </message>
    <message>
        <source>Line %1 names no input of a set-up: “%2”.</source>
        <translation>Zeile %1 nennt keine Eingabe einer Konfiguration: „%2“.</translation>
    </message>
    <message>
        <source>Line %1 gives “%2” a second time; it was given on line %3.</source>
        <translation>Zeile %1 gibt „%2“ ein zweites Mal an; es wurde bereits in Zeile %3 angegeben.</translation>
    </message>
    <message>
        <source>The set-up has no “%1” line.</source>
        <translation>Der Konfiguration fehlt die Zeile „%1“.</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8, so it is not a set-up.</source>
        <translation>Der Text ist kein gültiges UTF-8 und damit keine Konfiguration.</translation>
    </message>
</context>
</TS>
