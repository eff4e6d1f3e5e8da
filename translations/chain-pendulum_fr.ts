<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>HelpText</name>
    <message>
        <source>%1 to %2 %3, at first %4</source>
        <translation>de %1 à %2 %3, au départ %4</translation>
    </message>
    <message>
        <source>%1 to %2, at first %3</source>
        <translation>de %1 à %2, au départ %3</translation>
    </message>
    <message>
        <source>k from %1 to %2, at first %3</source>
        <translation>k de %1 à %2, au départ %3</translation>
    </message>
</context>
<context>
    <name>RunNotices</name>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <translation>Imprécis depuis %1 s&#xa0;: l’énergie de la chaîne ne correspond plus au travail de l’excitateur et aux pertes par frottement (écart de plus de %2&#xa0;% de la plus grande énergie de la simulation), le mouvement affiché est donc l’erreur de la méthode, non celui de la chaîne. Pour le mouvement réel, appuyez sur «&#xa0;Stop&#xa0;», choisissez «&#xa0;RK4&#xa0;» ou un pas d’intégration plus petit, puis appuyez sur «&#xa0;Start&#xa0;».</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;Double&quot; precision or a smaller step, then Start.</source>
        <translation>Imprécis depuis %1 s&#xa0;: l’énergie de la chaîne ne correspond plus au travail de l’excitateur et aux pertes par frottement (écart de plus de %2&#xa0;% de la plus grande énergie de la simulation), le mouvement affiché est donc l’erreur de la méthode, non celui de la chaîne. Pour le mouvement réel, appuyez sur «&#xa0;Stop&#xa0;», choisissez la précision «&#xa0;Double&#xa0;» ou un pas d’intégration plus petit, puis appuyez sur «&#xa0;Start&#xa0;».</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose a smaller step, then Start.</source>
        <translation>Imprécis depuis %1 s&#xa0;: l’énergie de la chaîne ne correspond plus au travail de l’excitateur et aux pertes par frottement (écart de plus de %2&#xa0;% de la plus grande énergie de la simulation), le mouvement affiché est donc l’erreur de la méthode, non celui de la chaîne. Pour le mouvement réel, appuyez sur «&#xa0;Stop&#xa0;», choisissez un pas d’intégration plus petit, puis appuyez sur «&#xa0;Start&#xa0;».</translation>
    </message>
    <message>
        <source>Nothing moves: the chain hangs straight and the driver stands still. Drag a node with the mouse while stopped, excite a mode in the analysis view (F2) or set the driver&apos;s amplitude, then Start.</source>
        <translation>Rien ne bouge&#xa0;: la chaîne pend droite et l’excitateur est immobile. À l’arrêt, déplacez un nœud avec la souris, excitez un mode propre dans la vue d’analyse (F2) ou réglez l’amplitude de l’excitateur, puis appuyez sur «&#xa0;Start&#xa0;».</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>The text is longer than any set-up can be (at most %1 bytes).</source>
        <translation>Le texte est plus long que ne peut l’être une configuration (au plus %1 octets).</translation>
    </message>
    <message>
        <source>The text holds a NUL character on line %1: it is binary data, not a set-up.</source>
        <translation>Le texte contient un caractère NUL à la ligne %1&#xa0;: ce sont des données binaires, non une configuration.</translation>
    </message>
    <message>
        <source>The text holds the control character U+%1 on line %2, which no set-up holds.</source>
        <translation>Le texte contient à la ligne %2 le caractère de contrôle U+%1, qu’aucune configuration ne contient.</translation>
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
        <translation>Excitateur, dernière simulation</translation>
    </message>
    <message>
        <source>Node %1, last run</source>
        <translation>Nœud %1, dernière simulation</translation>
    </message>
</context>
<context>
    <name>zv::MotionMeasure</name>
    <message>
        <source>Not enough motion to measure: the node is at rest.</source>
        <translation>Pas assez de mouvement à mesurer&#xa0;: le nœud est au repos.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the node in the last %1 s.</source>
        <translation>Pas assez de mouvement à mesurer&#xa0;: moins d’une période entière du nœud dans les %1 dernières secondes.</translation>
    </message>
    <message>
        <source>The node swings too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>Le nœud oscille trop vite pour que les échantillons du tracé le mesurent&#xa0;; ralentissez la simulation.</translation>
    </message>
    <message>
        <source>Nothing to measure: the node&apos;s deflection is no longer a finite number.</source>
        <translation>Rien à mesurer&#xa0;: l’élongation du nœud n’est plus un nombre fini.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: the driver is at rest.</source>
        <translation>Pas assez de mouvement à mesurer&#xa0;: l’excitateur est au repos.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the driver in the last %1 s.</source>
        <translation>Pas assez de mouvement à mesurer&#xa0;: moins d’une période entière de l’excitateur dans les %1 dernières secondes.</translation>
    </message>
    <message>
        <source>The driver moves too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>L’excitateur bouge trop vite pour que les échantillons du tracé le mesurent&#xa0;; ralentissez la simulation.</translation>
    </message>
    <message>
        <source>Nothing to measure: the driver&apos;s deflection is no longer a finite number.</source>
        <translation>Rien à mesurer&#xa0;: l’élongation de l’excitateur n’est plus un nombre fini.</translation>
    </message>
</context>
<context>
    <name>zv::Parser</name>
    <message>
        <source>“%1” has no value.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas de valeur.</translation>
    </message>
    <message>
        <source>“%1” takes no unit; the text gives “%2”.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas d’unité&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” is in %2; the text gives “%3”.</source>
        <translation>«&#xa0;%1&#xa0;» s’exprime en %2&#xa0;; le texte donne «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3; the text gives %4.</source>
        <translation>«&#xa0;%1&#xa0;» doit être compris entre %2 et %3&#xa0;; le texte donne %4.</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3 %4; the text gives %5.</source>
        <translation>«&#xa0;%1&#xa0;» doit être compris entre %2 et %3 %4&#xa0;; le texte donne %5.</translation>
    </message>
    <message>
        <source>“%1” must be a finite number; the text gives “%2”.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre fini&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must be a whole number from %2 to %3; the text gives “%4”.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre entier de %2 à %3&#xa0;; le texte donne «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must be 2^-k s with k a whole number from %2 to %3; the text gives “%4”.</source>
        <translation>«&#xa0;%1&#xa0;» doit valoir 2^-k s, k étant un nombre entier de %2 à %3&#xa0;; le texte donne «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3; the text gives “%4”.</source>
        <translation>«&#xa0;%1&#xa0;» doit valoir %2 ou %3&#xa0;; le texte donne «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must give as many values as there are segments, %2, from the top node down (the anchor&apos;s is always 0); the text gives %3.</source>
        <translation>«&#xa0;%1&#xa0;» doit donner autant de valeurs qu’il y a de segments, %2, du nœud du haut vers le bas (celle du point d’attache vaut toujours 0)&#xa0;; le texte en donne %3.</translation>
    </message>
    <message>
        <source>Deflections are in m; the text gives “%1” for node %2.</source>
        <translation>Les élongations s’expriment en m&#xa0;; le texte donne «&#xa0;%1&#xa0;» pour le nœud %2.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a finite number; the text gives “%2”.</source>
        <translation>L’élongation du nœud %1 doit être un nombre fini&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a number; the text gives “%2”.</source>
        <translation>L’élongation du nœud %1 doit être un nombre&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be from %2 to %3 m (the segment count times the longest segment length to either side); the text gives %4.</source>
        <translation>L’élongation du nœud %1 doit être comprise entre %2 et %3 m (le nombre de segments multiplié par la plus grande longueur de segment, de chaque côté)&#xa0;; le texte donne %4.</translation>
    </message>
    <message>
        <source>“%1” must be a number; the text gives “%2”.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>zv::ResponseChart</name>
    <message>
        <source>Not settled</source>
        <translation>Non stabilisé</translation>
    </message>
</context>
<context>
    <name>zv::ResponsePage</name>
    <message>
        <source>Whole range</source>
        <translation>Plage entière</translation>
    </message>
    <message>
        <source>Show the whole range of driving frequencies again (or double-click the plot); the wheel zooms about the pointer, a drag with the right button zooms to a range</source>
        <translation>Afficher de nouveau toute la plage des fréquences d’excitation (ou double-cliquer sur le tracé)&#xa0;; la molette zoome autour du pointeur, un glissé avec le bouton droit zoome sur une plage</translation>
    </message>
    <message>
        <source>Measuring %1 frequencies, each from the chain&apos;s linear steady state until it settles…</source>
        <translation>Mesure de %1 fréquences, chacune depuis le régime permanent linéaire de la chaîne jusqu’à ce qu’elle se stabilise…</translation>
    </message>
    <message>
        <source>Settled: %1, capped: %2, below resolution: %3.</source>
        <translation>Stabilisées&#xa0;: %1, interrompues&#xa0;: %2, sous la résolution&#xa0;: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lie below what the precision resolves and are not drawn.</source>
        <translation>
            <numerusform>%n se trouve sous ce que la précision résout et n’est pas tracée.</numerusform>
            <numerusform>%n se trouvent sous ce que la précision résout et ne sont pas tracées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SetupText</name>
    <message>
        <source>This text is not a Chain Pendulum set-up: its first line should read “%1”.</source>
        <translation>Ce texte n’est pas une configuration du pendule en chaîne&#xa0;: sa première ligne devrait être «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>This set-up is of format version “%1”, which this program cannot read; it reads version %2.</source>
        <translation>Cette configuration est au format de version «&#xa0;%1&#xa0;», que ce programme ne sait pas lire&#xa0;; il lit la version %2.</translation>
    </message>
    <message>
        <source>Line %1 is not of the form “name = value”: “%2”.</source>
        <translation>La ligne %1 n’est pas de la forme «&#xa0;nom = valeur&#xa0;»&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1 names no input of a set-up: “%2”.</source>
        <translation>La ligne %1 ne nomme aucune entrée d’une configuration&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1 gives “%2” a second time; it was given on line %3.</source>
        <translation>La ligne %1 donne «&#xa0;%2&#xa0;» une deuxième fois&#xa0;; il a été donné à la ligne %3.</translation>
    </message>
    <message>
        <source>The set-up has no “%1” line.</source>
        <translation>Il manque à la configuration la ligne «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8, so it is not a set-up.</source>
        <translation>Le texte n’est pas de l’UTF-8 valide, ce n’est donc pas une configuration.</translation>
    </message>
</context>
</TS>
