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
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, e.g. &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Clavier et souris</translation>
    </message>
    <message>
        <source>The readout and the notices</source>
        <translation>L’affichage et les messages</translation>
    </message>
    <message>
        <source>The button bar</source>
        <translation>La barre de boutons</translation>
    </message>
    <message>
        <source>Inputs and their units</source>
        <translation>Les réglages et leurs unités</translation>
    </message>
    <message>
        <source>What the picture shows</source>
        <translation>Ce que montre l’image</translation>
    </message>
    <message>
        <source>The analysis view</source>
        <translation>La vue d’analyse</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The keys work wherever the keyboard focus is in the main window, except where a row names the canvas.</source>
        <translation>Les touches agissent partout où se trouve le focus clavier dans la fenêtre principale, sauf lorsqu’une ligne nomme la zone de dessin.</translation>
    </message>
    <message>
        <source>Opens this help, or brings it to the front.</source>
        <translation>Ouvre cette aide ou la ramène au premier plan.</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar.</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Presses Start or Pause, whichever is offered, but on a button or the &amp;quot;Phase&amp;quot; box of the analysis view: there Space presses the button or ticks the box.</source>
        <translation>Appuie sur Démarrer ou sur Pause, selon le bouton proposé, sauf sur un bouton ou sur la case «&#xa0;Phase&#xa0;» de la vue d’analyse&#xa0;: là, Espace appuie sur le bouton ou coche la case.</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>The key, as the keyboard labels it.</extracomment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Presses Stop: the run ends and the chain returns to the one you set up.</source>
        <translation>Appuie sur Arrêter&#xa0;: la simulation prend fin et la chaîne revient à celle que vous avez configurée.</translation>
    </message>
    <message>
        <source>Shows or hides the analysis view, as the &amp;quot;Analysis&amp;quot; button does.</source>
        <translation>Affiche ou masque la vue d’analyse, comme le bouton «&#xa0;Analyse&#xa0;».</translation>
    </message>
    <message>
        <source>[ and ]</source>
        <extracomment>The bracket keys.</extracomment>
        <translation>[ et ]</translation>
    </message>
    <message>
        <source>Halve and double the run&apos;s speed, 1/8× to 8×, shown in the readout.</source>
        <translation>Divisent par deux et doublent la vitesse de la simulation, de ×1/8 à ×8, indiquée dans l’affichage.</translation>
    </message>
    <message>
        <source>Steps a paused run by one frame of run time, 1/30 s at the speed chosen: the chain, the time bar, the readout, the analysis view and the copied run follow. Never past a freeze or the time limit; not in a number field. The canvas&apos;s context menu has it as %1, the analysis view as &amp;quot;Step&amp;quot;.</source>
        <translation>Avance une simulation en pause d’une image de temps simulé, 1/30 s à la vitesse choisie&#xa0;: la chaîne, la barre de temps, l’affichage, la vue d’analyse et la simulation copiée suivent. Jamais au-delà du moment où la simulation se fige ni de la limite de temps&#xa0;; sans effet dans un champ numérique. Le menu contextuel de la zone de dessin le propose sous le nom «&#xa0;%1&#xa0;», la vue d’analyse sous le nom «&#xa0;Pas à pas&#xa0;».</translation>
    </message>
    <message>
        <source>, and .</source>
        <extracomment>The comma and full-stop keys.</extracomment>
        <translation>, et .</translation>
    </message>
    <message>
        <source>After Stop or while paused: replay the last run a recorded frame back and on (the first , shows the frame before the last). The slider along the canvas&apos;s bottom edge scrubs through it too; the readout then says &amp;quot;Replay&amp;quot; with the time, and a red line marks the same instant on the energy chart and the motion plot. Start leaves the replay; the set-up stays as it was.</source>
        <translation>Après Arrêter ou en pause&#xa0;: rejouent la dernière simulation, une image enregistrée en arrière ou en avant (la première pression sur , montre l’image précédant la dernière). Le curseur le long du bord inférieur de la zone de dessin la parcourt aussi&#xa0;; l’affichage indique alors «&#xa0;Relecture&#xa0;» avec le temps, et une ligne rouge marque le même instant sur le graphique de l’énergie et sur le tracé du mouvement. Démarrer quitte la relecture&#xa0;; la configuration reste telle qu’elle était.</translation>
    </message>
    <message>
        <source>%1: every deflection of the set-up chain back to zero, the chain hanging straight. Only while stopped; it reaches nodes dragged off the canvas too. In a number field Home moves the cursor instead.</source>
        <translation>%1&#xa0;: toutes les élongations de la chaîne configurée reviennent à zéro, la chaîne pendant droite. Seulement à l’arrêt&#xa0;; atteint aussi les masses déplacées hors de la zone de dessin. Dans un champ numérique, Début déplace plutôt le curseur.</translation>
    </message>
    <message>
        <source>Draws the deflections one step larger: %1. Only the sideways deflections grow, the heights stay true.</source>
        <translation>Dessine les élongations un cran plus grandes&#xa0;: %1. Seules les élongations latérales grandissent, les hauteurs restent vraies.</translation>
    </message>
    <message>
        <source>Draws the deflections one step smaller.</source>
        <translation>Dessine les élongations un cran plus petites.</translation>
    </message>
    <message>
        <source>Draws the deflections at their true size (×1).</source>
        <translation>Dessine les élongations à leur taille réelle (×1).</translation>
    </message>
    <message>
        <source>Enter or Return</source>
        <extracomment>The keys Enter and Return, as keyboards label them.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>On a button of the bar or of the analysis view: presses that button.</source>
        <translation>Sur un bouton de la barre ou de la vue d’analyse&#xa0;: appuie sur ce bouton.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>The keys, as keyboards label them.</extracomment>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move the keyboard focus: the bar&apos;s buttons, the inputs top to bottom, the canvas, then, while it is shown, the analysis view: its page&apos;s tab (Left and Right change the page) and that page&apos;s controls. A frame along the canvas&apos;s edges shows that it has the focus. Up and Down choose a mode in the list or a node in the node box.</source>
        <translation>Déplacent le focus clavier&#xa0;: les boutons de la barre, les réglages de haut en bas, la zone de dessin puis, quand elle est affichée, la vue d’analyse&#xa0;: l’onglet de sa page (les flèches Gauche et Droite changent de page) et les commandes de cette page. Un cadre le long des bords de la zone de dessin indique qu’elle a le focus. Les flèches Haut et Bas choisissent un mode dans la liste ou une masse dans le champ Masse.</translation>
    </message>
    <message>
        <source>%1 on the canvas</source>
        <extracomment>%1 is a key or keys, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>%1 sur la zone de dessin</translation>
    </message>
    <message>
        <source>Copies the picture to the clipboard as an image.</source>
        <translation>Copie l’image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copies the last run as CSV text: the run time and every node&apos;s deflection in m (the anchor&apos;s first) at each display update, up to the last ten minutes of run time.</source>
        <translation>Copie la dernière simulation sous forme de texte CSV&#xa0;: le temps simulé et l’élongation de chaque masse en m (celle du point d’attache en premier) à chaque rafraîchissement de l’image, jusqu’aux dix dernières minutes de temps simulé.</translation>
    </message>
    <message>
        <source>%1: copies the set-up as text, every input of the panel and the chain&apos;s starting shape, one &amp;quot;name = value&amp;quot; line each.</source>
        <translation>%1&#xa0;: copie la configuration sous forme de texte, chaque réglage du panneau et la forme de départ de la chaîne, une ligne «&#xa0;nom = valeur&#xa0;» pour chacun.</translation>
    </message>
    <message>
        <source>%1: sets the panel and the chain&apos;s starting shape from such a text. Only while stopped; a text that is not a whole, valid set-up changes nothing and a message says which line or value is wrong and its range.</source>
        <translation>%1&#xa0;: règle le panneau et la forme de départ de la chaîne d’après un tel texte. Seulement à l’arrêt&#xa0;; un texte qui n’est pas une configuration complète et valide ne change rien, et un message indique quelle ligne ou quelle valeur est fausse, et sa plage.</translation>
    </message>
    <message>
        <source>Pointer over a node</source>
        <translation>Pointeur sur une masse</translation>
    </message>
    <message>
        <source>The node turns white: a press grabs it. A node is grabbed within %1 pixels of its centre however small it is drawn, the nearest one if several are that close; the anchor is never grabbed.</source>
        <translation>La masse devient blanche&#xa0;: un appui sur le bouton de la souris la saisit. Une masse est saisie à moins de %1 pixels de son centre, si petite qu’elle soit dessinée, la plus proche si plusieurs sont aussi près&#xa0;; le point d’attache n’est jamais saisi.</translation>
    </message>
    <message>
        <source>Drag a node (left button, while stopped)</source>
        <translation>Glisser une masse (bouton gauche, à l’arrêt)</translation>
    </message>
    <message>
        <source>Sets the chain&apos;s starting shape: the node, red while held, swings around the node above it and the nodes below move sideways with it. Under a magnification the drag moves the true chain by the pointer&apos;s movement over the magnification, so the drawn node follows the pointer.</source>
        <translation>Règle la forme de départ de la chaîne&#xa0;: la masse, rouge tant qu’elle est tenue, pivote autour de la masse située au-dessus, et les masses du dessous se déplacent latéralement avec elle. Sous un agrandissement, le glissement déplace la vraie chaîne du mouvement du pointeur divisé par l’agrandissement, de sorte que la masse dessinée suit le pointeur.</translation>
    </message>
    <message>
        <source>Right button on the canvas</source>
        <translation>Bouton droit sur la zone de dessin</translation>
    </message>
    <message>
        <source>The context menu: %1 (while stopped), %2, %3 and %4. Also %5, and %6 while stopped.</source>
        <extracomment>The canvas&apos;s context menu; %1 to %6 are its entries.</extracomment>
        <translation>Le menu contextuel&#xa0;: %1 (à l’arrêt), %2, %3 et %4. Également %5, et %6 à l’arrêt.</translation>
    </message>
    <message>
        <source>Stopped, Running, Paused, Frozen</source>
        <extracomment>The readout&apos;s run states, as the readout writes them.</extracomment>
        <translation>Arrêtée, En cours, En pause, Figée</translation>
    </message>
    <message>
        <source>What the run does. Frozen: the run has reached its time limit or diverged; nothing in it can move any more, and the panel offers Stop alone.</source>
        <translation>Ce que fait la simulation. Figée&#xa0;: la simulation a atteint sa limite de temps ou a divergé&#xa0;; plus rien ne peut y bouger, et le panneau ne propose plus qu’Arrêter.</translation>
    </message>
    <message>
        <source>The run time: simulated seconds since Start, 0.00 s while stopped.</source>
        <translation>Le temps simulé&#xa0;: les secondes simulées depuis Démarrer, 0.00 s à l’arrêt.</translation>
    </message>
    <message>
        <source>While running: simulated seconds per wall-clock second over the last second, as measured. It follows the speed chosen: at %1 the readout shows &amp;quot;%2&amp;quot; and all is well. Only where it falls below %3 % of the speed chosen can the computer not keep up; the slow-motion notice then says so.</source>
        <translation>Pendant la simulation&#xa0;: les secondes simulées par seconde d’horloge sur la dernière seconde, telles que mesurées. Cette valeur suit la vitesse choisie&#xa0;: à la %1, l’affichage indique «&#xa0;%2&#xa0;» et tout va bien. Ce n’est que lorsqu’elle tombe sous %3&#xa0;% de la vitesse choisie que l’ordinateur ne suit plus&#xa0;; le message de ralenti le dit alors.</translation>
    </message>
    <message>
        <source>The speed chosen with [ and ] or with Slower and Faster on the analysis view&apos;s Response page, from %1 to %2: run seconds per wall-clock second. Shown, while stopped too, whenever the speed is not real time.</source>
        <translation>La vitesse choisie avec [ et ] ou avec Plus lent et Plus rapide sur la page Réponse de la vue d’analyse, de la %1 à la %2&#xa0;: secondes simulées par seconde d’horloge. Affichée, même à l’arrêt, chaque fois que la vitesse n’est pas le temps réel.</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The button that steps a paused run by one frame, as the analysis view labels it.</extracomment>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>While the run is paused: one frame of run time on, as . does.</source>
        <translation>Quand la simulation est en pause&#xa0;: avance d’une image de temps simulé, comme la touche «&#xa0;.&#xa0;».</translation>
    </message>
    <message>
        <source>deflections ×10</source>
        <extracomment>The readout&apos;s line, as the readout writes it.</extracomment>
        <translation>élongations ×10</translation>
    </message>
    <message>
        <source>The deflections are drawn ten (or 2, 5, 20) times their true size; shown whenever they are not drawn at true size.</source>
        <translation>Les élongations sont dessinées dix (ou 2, 5, 20) fois plus grandes que leur taille réelle&#xa0;; cette ligne apparaît chaque fois qu’elles ne sont pas dessinées à leur taille réelle.</translation>
    </message>
    <message>
        <source>F1: help</source>
        <extracomment>The readout&apos;s line, as the readout writes it.</extracomment>
        <translation>F1&#xa0;: aide</translation>
    </message>
    <message>
        <source>While stopped: where this help is.</source>
        <translation>À l’arrêt&#xa0;: indique où se trouve cette aide.</translation>
    </message>
    <message>
        <source>Nothing can move</source>
        <translation>Rien ne peut bouger</translation>
    </message>
    <message>
        <source>Slow motion</source>
        <translation>Ralenti</translation>
    </message>
    <message>
        <source>Slow motion at a speed chosen</source>
        <translation>Ralenti à une vitesse choisie</translation>
    </message>
    <message>
        <source>Inaccurate numbers</source>
        <translation>Résultats imprécis</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Limite de temps</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Hors domaine</translation>
    </message>
    <message>
        <source>The box in the canvas&apos;s top-left corner, one line each:</source>
        <translation>L’encadré dans le coin supérieur gauche de la zone de dessin, une ligne par élément&#xa0;:</translation>
    </message>
    <message>
        <source>A notice in the bottom-left corner says in plain words what happened and what to do, for example:</source>
        <translation>Un message dans le coin inférieur gauche dit en termes simples ce qui s’est passé et ce qu’il faut faire, par exemple&#xa0;:</translation>
    </message>
    <message>
        <source>The time limit: time advances by adding the step, and from some time on (in single precision 2^(24 &amp;minus; k) s for the step 2^-k s) adding it no longer changes the time. A run diverges when its numbers overflow or the chain swings out to a thousand times its length, far beyond the small swings its equations describe.</source>
        <translation>La limite de temps&#xa0;: le temps avance par addition du pas et, à partir d’un certain moment (en simple précision 2^(24 &amp;minus; k) s pour le pas 2^-k s), cette addition ne change plus le temps. Une simulation diverge lorsque ses nombres débordent ou que la chaîne s’écarte jusqu’à mille fois sa longueur, bien au-delà des petites oscillations que décrivent ses équations.</translation>
    </message>
    <message>
        <source>The panel&apos;s inputs from top to bottom, by the labels the panel shows; under &amp;quot;%1&amp;quot; the box of presets comes first, the value below it. Each input&apos;s tooltip says the same. They are locked during a run.</source>
        <translation>Les réglages du panneau de haut en bas, sous les libellés qu’affiche le panneau&#xa0;; sous «&#xa0;%1&#xa0;», la liste des préréglages vient en premier, la valeur en dessous. L’infobulle de chaque réglage dit la même chose. Ils sont verrouillés pendant une simulation.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Starts a run from the chain you set up, or resumes a paused one.</source>
        <translation>Démarre une simulation à partir de la chaîne que vous avez configurée, ou reprend une simulation en pause.</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ends the run; the chain returns to the one you set up.</source>
        <translation>Termine la simulation&#xa0;; la chaîne revient à celle que vous avez configurée.</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Holds the run; Start resumes it where it stood.</source>
        <translation>Suspend la simulation&#xa0;; Démarrer la reprend là où elle en était.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The button of the bar, as the bar labels it; it shows the analysis view.</extracomment>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Shows or hides the analysis view beside the canvas (F2).</source>
        <translation>Affiche ou masque la vue d’analyse à côté de la zone de dessin (F2).</translation>
    </message>
    <message>
        <source>Normal modes</source>
        <extracomment>The list of the analysis view&apos;s Modes and energy page, as the page labels it.</extracomment>
        <translation>Modes propres</translation>
    </message>
    <message>
        <source>The set-up chain&apos;s normal modes, lowest first, with their angular frequencies in rad/s: the frequencies at which the chain swings in one shape without a driver, the same numbers as the panel&apos;s resonance presets. Choose one with the mouse or Up and Down.</source>
        <translation>Les modes propres de la chaîne configurée, du plus bas au plus haut, avec leurs pulsations en rad/s&#xa0;: les pulsations auxquelles la chaîne oscille selon une seule forme sans excitateur, les mêmes valeurs que les préréglages de résonance du panneau. Choisissez-en un avec la souris ou avec les flèches Haut et Bas.</translation>
    </message>
    <message>
        <source>Excite mode k</source>
        <extracomment>The button of the Modes and energy page, as the page labels it.</extracomment>
        <translation>Exciter le mode k</translation>
    </message>
    <message>
        <source>While stopped: sets the chain to the chosen mode&apos;s shape, its largest deflection %1 of the segment length. Start then shows that mode swinging on its own.</source>
        <translation>À l’arrêt&#xa0;: donne à la chaîne la forme du mode choisi, sa plus grande élongation valant %1 fois la longueur d’un segment. Démarrer montre alors ce mode oscillant seul.</translation>
    </message>
    <message>
        <source>This run, Last run</source>
        <extracomment>The choices of the Modes and energy page, as the page labels them.</extracomment>
        <translation>Cette simulation, Dernière simulation</translation>
    </message>
    <message>
        <source>Whose energies are shown: the run going, or once stopped the last one, with the run time of its latest state.</source>
        <translation>La simulation dont les énergies sont affichées&#xa0;: celle en cours ou, après l’arrêt, la dernière, avec le temps simulé de son dernier état.</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>The energy chart of the Modes and energy page.</extracomment>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Lines against run time, with their current values in J: %1. The driver&apos;s work is the energy the driver has put in, the losses what the drags have taken. The balance, total &amp;minus; driver work + losses, stays at the set-up chain&apos;s energy up to the integration error: a balance that drifts says the integration is inaccurate (choose RK4 or a smaller step).</source>
        <translation>Des courbes en fonction du temps simulé, avec leurs valeurs actuelles en J&#xa0;: %1. Le travail de l’excitateur est l’énergie que l’excitateur a fournie, les pertes ce que les frottements ont prélevé. Le bilan, énergie totale &amp;minus; travail de l’excitateur + pertes, reste égal à l’énergie de la chaîne configurée, à l’erreur d’intégration près&#xa0;: un bilan qui dérive signale une intégration imprécise (choisissez RK4 ou un pas plus petit).</translation>
    </message>
    <message>
        <source>Energy per mode</source>
        <extracomment>The bar chart of the Modes and energy page.</extracomment>
        <translation>Énergie par mode</translation>
    </message>
    <message>
        <source>Bars of each mode&apos;s energy, lowest mode left, the largest written above them (&amp;quot;Largest: &amp;hellip; J&amp;quot;). Measured relative to the anchor: the modes are the chain&apos;s swings about the anchor, so their energies count the nodes&apos; motion against the anchor, while the total counts it against the still fluid. While the driver shakes the anchor the two differ, and a mode can hold more than the total: driven well above its resonance a chain&apos;s nodes nearly stand still while the anchor swings under them, so the total is small but the motion against the anchor is large.</source>
        <translation>Des barres de l’énergie de chaque mode, le mode le plus bas à gauche, la plus grande écrite au-dessus («&#xa0;Maximum&#xa0;: &amp;hellip; J&#xa0;»). Mesurée par rapport au point d’attache&#xa0;: les modes sont les oscillations de la chaîne autour du point d’attache, leurs énergies comptent donc le mouvement des masses par rapport au point d’attache, tandis que l’énergie totale le compte par rapport au fluide immobile. Tant que l’excitateur secoue le point d’attache, les deux diffèrent, et un mode peut contenir plus que l’énergie totale&#xa0;: excitée bien au-dessus de sa résonance, une chaîne a des masses presque immobiles tandis que le point d’attache oscille sous elles&#xa0;; l’énergie totale est alors faible, mais le mouvement par rapport au point d’attache est grand.</translation>
    </message>
    <message>
        <source>Node, Phase</source>
        <extracomment>The node box and the Phase box of the Response page, as the page labels them.</extracomment>
        <translation>Masse, Phase</translation>
    </message>
    <message>
        <source>The node, counted from the top, whose response and motion are drawn beside the bottom node&apos;s; Phase adds its phase against the driver in degrees on the right axis: 0 in phase, &amp;minus;90 a quarter period behind.</source>
        <translation>La masse, comptée à partir du haut, dont la réponse et le mouvement sont tracés à côté de ceux de la masse du bas&#xa0;; Phase ajoute sa phase par rapport à l’excitateur, en degrés, sur l’axe de droite&#xa0;: 0 en phase, &amp;minus;90 en retard d’un quart de période.</translation>
    </message>
    <message>
        <source>Frequency response</source>
        <extracomment>The plot of the Response page.</extracomment>
        <translation>Réponse en fréquence</translation>
    </message>
    <message>
        <source>The steady-state amplitude against the driver&apos;s angular frequency, %1 to %2 rad/s, on a logarithmic axis: exact for the linear model, the viscosity included, the density left out. Dashed lines mark the normal modes, a red line the driver&apos;s frequency. Click or drag on it while stopped to set the driver&apos;s frequency. Its notes say when the driver stands still or the peaks are cut off.</source>
        <translation>L’amplitude en régime permanent en fonction de la pulsation de l’excitateur, de %1 à %2 rad/s, sur un axe logarithmique&#xa0;: exacte pour le modèle linéaire, viscosité comprise, masse volumique négligée. Des lignes en tirets marquent les modes propres, une ligne rouge la pulsation de l’excitateur. À l’arrêt, cliquez ou glissez sur le tracé pour régler la pulsation de l’excitateur. Ses notes indiquent quand l’excitateur est immobile ou quand les pics sont écrêtés.</translation>
    </message>
    <message>
        <source>Measure, Cancel</source>
        <extracomment>The buttons of the Response page, as the page labels them.</extracomment>
        <translation>Mesurer, Annuler</translation>
    </message>
    <message>
        <source>Measure integrates the chain&apos;s own equations, both drags included, with the panel&apos;s integrator, precision and step, at %1 evenly spaced frequencies and more around the modes, each from rest until it settles (or %2 s of simulated time), and adds each measured amplitude to the plot; a bar counts them. Cancel stops at once. The line below says what happened: that the driver stands still or that without viscosity or density no steady state is reached (nothing is measured then), how many frequencies are being measured, how many were, how many did not settle or diverged, or after how many it was cancelled. A change of the set-up drops the measured points.</source>
        <translation>Mesurer intègre les équations mêmes de la chaîne, les deux frottements compris, avec l’intégrateur, la précision et le pas du panneau, à %1 fréquences régulièrement espacées et davantage autour des modes, chacune à partir du repos jusqu’à stabilisation (ou %2 s de temps simulé), et ajoute au tracé chaque amplitude mesurée&#xa0;; une barre les compte. Annuler arrête aussitôt. La ligne en dessous dit ce qui s’est passé&#xa0;: que l’excitateur est immobile ou que, sans viscosité ni masse volumique, aucun régime permanent n’est atteint (rien n’est alors mesuré), combien de fréquences sont en cours de mesure, combien l’ont été, combien ne se sont pas stabilisées ou ont divergé, ou après combien la mesure a été annulée. Une modification de la configuration efface les points mesurés.</translation>
    </message>
    <message>
        <source>Motion</source>
        <extracomment>The motion plot of the Response page.</extracomment>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>The driver&apos;s (the anchor&apos;s) deflection and the chosen node&apos;s over the last %1 s of run time: in phase below a resonance, a quarter period behind at it, opposite above it. The line under it measures the node&apos;s and the driver&apos;s last whole periods: the period, the angular frequency 2π / T it gives, the amplitude and the phase against the driver, beside the exact linear response at the driver&apos;s frequency, so that ω at a resonance or the quarter-period lag can be read off the run; after Stop they stay, the last run&apos;s.</source>
        <translation>L’élongation de l’excitateur (du point d’attache) et celle de la masse choisie sur les %1 dernières secondes de temps simulé&#xa0;: en phase sous une résonance, en retard d’un quart de période à la résonance, en opposition de phase au-dessus. La ligne en dessous mesure les dernières périodes entières de la masse et de l’excitateur&#xa0;: la période, la pulsation 2π / T qui en découle, l’amplitude et la phase par rapport à l’excitateur, à côté de la réponse linéaire exacte à la pulsation de l’excitateur, de sorte qu’on peut lire sur la simulation ω à une résonance ou le retard d’un quart de période&#xa0;; après Arrêter, ces valeurs restent, celles de la dernière simulation.</translation>
    </message>
    <message>
        <source>Slower, Faster</source>
        <extracomment>The buttons of the Response page, as the page labels them.</extracomment>
        <translation>Plus lent, Plus rapide</translation>
    </message>
    <message>
        <source>Halve and double the run&apos;s speed, as [ and ] do, from %1 to %2; the label beside them shows the speed chosen.</source>
        <translation>Divisent par deux et doublent la vitesse de la simulation, comme [ et ], de la %1 à la %2&#xa0;; le libellé à côté indique la vitesse choisie.</translation>
    </message>
    <message>
        <source>Error chart</source>
        <extracomment>The upper chart of the Accuracy page.</extracomment>
        <translation>Graphique de l’erreur</translation>
    </message>
    <message>
        <source>Live during a run, the largest node error of the states shown against run time, in m, and relative to the chain&apos;s largest deflection so far. Without density the chain is linear and the run is compared with its exact motion; with density there is no closed form, and the run is compared with a reference integration of the same run, RK4 in double at 2&lt;sup&gt;&amp;minus;%1&lt;/sup&gt; s or a %2th of the run&apos;s step if finer, on a low-priority thread that may fall behind a large chain and catches up when the run pauses or ends. The line above the chart says which.</source>
        <translation>En direct pendant une simulation, la plus grande erreur sur une masse des états affichés en fonction du temps simulé, en m, et relativement à la plus grande élongation de la chaîne jusque-là. Sans masse volumique, la chaîne est linéaire et la simulation est comparée à son mouvement exact&#xa0;; avec une masse volumique, il n’existe pas de solution analytique, et la simulation est comparée à une intégration de référence de la même simulation, RK4 en Double au pas de 2&lt;sup&gt;&amp;minus;%1&lt;/sup&gt; s ou de 1/%2 du pas de la simulation s’il est plus fin, sur un fil d’exécution de basse priorité qui peut prendre du retard sur une grande chaîne et le rattrape quand la simulation est en pause ou prend fin. La ligne au-dessus du graphique indique laquelle.</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <extracomment>The lower chart of the Accuracy page.</extracomment>
        <translation>Graphique de convergence</translation>
    </message>
    <message>
        <source>Each method&apos;s and precision&apos;s error at the end of the chosen run time (%1 s unless changed) against the step, on log-log axes, for the set-up chain. An error that falls as the step to the power p is a line of slope p: Euler follows the guide of slope 1, RK4 the guide of slope 4. Float stops improving where its rounding takes over: every step rounds the state to about 7 digits, and more, smaller steps add up more of it, so its error levels off and then grows while Double&apos;s goes on falling. Grey diamonds mark steps at which Euler diverges; a red ring the panel&apos;s method, precision and step.</source>
        <translation>L’erreur de chaque méthode et de chaque précision à la fin du temps simulé choisi (%1 s sauf modification) en fonction du pas, sur des axes logarithmiques, pour la chaîne configurée. Une erreur qui décroît comme le pas à la puissance p est une droite de pente p&#xa0;: Euler suit le guide de pente 1, RK4 celui de pente 4. Simple cesse de s’améliorer là où ses arrondis prennent le dessus&#xa0;: chaque pas arrondit l’état à environ 7 chiffres, et des pas plus nombreux et plus petits accumulent davantage d’arrondis, si bien que son erreur plafonne puis augmente tandis que celle de Double continue de baisser. Des losanges gris marquent les pas auxquels Euler diverge&#xa0;; un anneau rouge, la méthode, la précision et le pas du panneau.</translation>
    </message>
    <message>
        <source>Compute, Cancel</source>
        <extracomment>The buttons of the Accuracy page, as the page labels them.</extracomment>
        <translation>Calculer, Annuler</translation>
    </message>
    <message>
        <source>Compute integrates the set-up chain at every method, precision and step on every core at the lowest priority, adding each point as it arrives; a bar counts them and Cancel stops at once. A change of the chain or its starting shape clears the chart.</source>
        <translation>Calculer intègre la chaîne configurée avec chaque méthode, chaque précision et chaque pas, sur tous les cœurs à la plus basse priorité, en ajoutant chaque point dès qu’il arrive&#xa0;; une barre les compte et Annuler arrête aussitôt. Une modification de la chaîne ou de sa forme de départ efface le graphique.</translation>
    </message>
    <message>
        <source>Error in the title</source>
        <extracomment>The analysis view&apos;s title bar.</extracomment>
        <translation>L’erreur dans le titre</translation>
    </message>
    <message>
        <source>The dock&apos;s title shows the run&apos;s latest error, &amp;quot;Analysis &amp;mdash; error &amp;hellip; m&amp;quot;, whichever page is open.</source>
        <translation>Le titre de la vue affiche la dernière erreur de la simulation, «&#xa0;Analyse &amp;mdash; erreur &amp;hellip; m&#xa0;», quelle que soit la page ouverte.</translation>
    </message>
    <message>
        <source>F2 or the &amp;quot;Analysis&amp;quot; button shows it beside the canvas; it can be dragged to the other side or float on its own. Three pages:</source>
        <translation>F2 ou le bouton «&#xa0;Analyse&#xa0;» l’affiche à côté de la zone de dessin&#xa0;; on peut la faire glisser de l’autre côté ou la détacher de la fenêtre. Trois pages&#xa0;:</translation>
    </message>
    <message>
        <source>Modes and energy</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation>Modes et énergie</translation>
    </message>
    <message>
        <source>Response</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation>Exactitude</translation>
    </message>
    <message>
        <source>Black disc at the top</source>
        <translation>Disque noir en haut</translation>
    </message>
    <message>
        <source>The anchor, which the driver moves sideways.</source>
        <translation>Le point d’attache, que l’excitateur déplace latéralement.</translation>
    </message>
    <message>
        <source>Blue discs, grey line</source>
        <translation>Disques bleus, ligne grise</translation>
    </message>
    <message>
        <source>The nodes, drawn with their radius, and the segments between them. The chain&apos;s whole length fills the canvas&apos;s height.</source>
        <translation>Les masses, dessinées avec leur rayon, et les segments qui les relient. La longueur totale de la chaîne occupe toute la hauteur de la zone de dessin.</translation>
    </message>
    <message>
        <source>Striped bar along the top edge</source>
        <translation>Barre rayée le long du bord supérieur</translation>
    </message>
    <message>
        <source>The run time: the bar scrolls to the left with the simulated seconds, one stripe a second, alternately black and white. It stands still while the run is stopped, paused or frozen, and slows down with the run in slow motion.</source>
        <translation>Le temps simulé&#xa0;: la barre défile vers la gauche avec les secondes simulées, une bande par seconde, alternativement noire et blanche. Elle reste immobile quand la simulation est arrêtée, en pause ou figée, et ralentit avec la simulation au ralenti.</translation>
    </message>
    <message>
        <source>Red cross on a segment</source>
        <translation>Croix rouge sur un segment</translation>
    </message>
    <message>
        <source>The segment lies nearly flat: the gap between its two nodes has reached about a segment length, so the drawing can no longer keep the segment&apos;s length, and the small-deflection model is far outside its range.</source>
        <translation>Le segment est presque horizontal&#xa0;: l’écart entre ses deux masses a atteint environ une longueur de segment, le dessin ne peut donc plus conserver la longueur du segment, et le modèle des petites élongations est loin de son domaine de validité.</translation>
    </message>
    <message>
        <source>Magnified deflections</source>
        <translation>Élongations agrandies</translation>
    </message>
    <message>
        <source>At true size the nodes of a long chain are a pixel or two across and small swings move them by less than a pixel. Magnified (%1), the deflections are drawn that many times wider, the heights true; the readout then says so.</source>
        <translation>À taille réelle, les masses d’une longue chaîne font un pixel ou deux de large et les petites oscillations les déplacent de moins d’un pixel. Agrandies (%1), les élongations sont dessinées autant de fois plus larges, les hauteurs restant vraies&#xa0;; l’affichage l’indique alors.</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <extracomment>The GNU GPL&apos;s notice. Where the Free Software Foundation lists an unofficial translation of it, follow its wording; the English text is the one that applies.</extracomment>
        <translation>Ce programme est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU telle que publiée par la Free Software Foundation, soit la version 3 de la Licence, soit (à votre choix) toute version ultérieure.</translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <extracomment>The GNU GPL&apos;s notice, continued.</extracomment>
        <translation>Ce programme est distribué dans l’espoir qu’il sera utile, mais SANS AUCUNE GARANTIE&#xa0;; sans même la garantie implicite de QUALITÉ MARCHANDE ou d’ADÉQUATION À UN USAGE PARTICULIER. Consultez la Licence publique générale GNU pour plus de détails.</translation>
    </message>
    <message>
        <source>You should have received a copy of the GNU General Public License along with this program. If not, see %1.</source>
        <extracomment>The GNU GPL&apos;s notice, ended; %1 is the licences&apos; web address.</extracomment>
        <translation>Vous devriez avoir reçu une copie de la Licence publique générale GNU avec ce programme. Sinon, consultez %1. Ceci est une traduction non officielle de cet avis&#xa0;: seul le texte anglais fait foi.</translation>
    </message>
    <message>
        <source>A real-time simulator of a driven chain pendulum, for learning and teaching oscillations, normal modes, resonance and numerical integration.</source>
        <translation>Un simulateur en temps réel d’un pendule en chaîne excité, pour apprendre et enseigner les oscillations, les modes propres, la résonance et l’intégration numérique.</translation>
    </message>
    <message>
        <source>Copyright © %1 %2 developers. Licence: GPL-3.0-or-later.</source>
        <extracomment>%1 is the year, %2 the program&apos;s name.</extracomment>
        <translation>Copyright © %1 les développeurs de %2. Licence&#xa0;: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>Runs on Qt %1.</source>
        <translation>Fonctionne avec Qt %1.</translation>
    </message>
</context>
<context>
    <name>zv::AccuracyPage</name>
    <message>
        <source>Error of the run</source>
        <translation>Erreur de la simulation</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Comparée à</translation>
    </message>
    <message>
        <source>What the run shown is compared with</source>
        <translation>Ce à quoi la simulation affichée est comparée</translation>
    </message>
    <message>
        <source>Error chart</source>
        <translation>Graphique de l’erreur</translation>
    </message>
    <message>
        <source>The largest distance of a node of the chain shown from its true place, in m (left axis) and relative to the chain&apos;s largest deflection so far (right axis), against run time</source>
        <translation>La plus grande distance entre une masse de la chaîne affichée et sa position vraie, en m (axe de gauche) et relativement à la plus grande élongation de la chaîne jusque-là (axe de droite), en fonction du temps simulé</translation>
    </message>
    <message>
        <source>Latest error</source>
        <translation>Dernière erreur</translation>
    </message>
    <message>
        <source>The run&apos;s error at the latest state compared</source>
        <translation>L’erreur de la simulation au dernier état comparé</translation>
    </message>
    <message>
        <source>Error against the step</source>
        <translation>Erreur en fonction du pas</translation>
    </message>
    <message>
        <source>Run time</source>
        <translation>Temps simulé</translation>
    </message>
    <message>
        <source>The run time at whose end each step&apos;s error is taken, in s</source>
        <translation>Le temps simulé à la fin duquel l’erreur de chaque pas est relevée, en s</translation>
    </message>
    <message>
        <source>Compute</source>
        <extracomment>The button that starts computing the error at every step (a verb)</extracomment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Integrate the set-up chain from its start with Euler and RK4 in Float and Double at every step from 2⁻⁶ to 2⁻¹⁶ s, on every core at the lowest priority</source>
        <translation>Intégrer la chaîne configurée depuis son départ avec Euler et RK4 en Simple et en Double, à chaque pas de 2⁻⁶ à 2⁻¹⁶ s, sur tous les cœurs à la plus basse priorité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops computing</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop computing</source>
        <translation>Arrêter le calcul</translation>
    </message>
    <message>
        <source>Computing progress</source>
        <translation>Progression du calcul</translation>
    </message>
    <message>
        <source>Integrations ended of those to compute</source>
        <translation>Intégrations terminées sur celles à calculer</translation>
    </message>
    <message>
        <source>Computing status</source>
        <translation>État du calcul</translation>
    </message>
    <message>
        <source>What the table below holds</source>
        <translation>Ce que contient le tableau ci-dessous</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <translation>Graphique de convergence</translation>
    </message>
    <message>
        <source>The error at the end of the run time against the step, on log-log axes, for Euler and RK4 in Float and Double; the ring marks the current choice</source>
        <translation>L’erreur à la fin du temps simulé en fonction du pas, sur des axes logarithmiques, pour Euler et RK4 en Simple et en Double&#xa0;; l’anneau marque le choix actuel</translation>
    </message>
    <message>
        <source>Convergence chart&apos;s key</source>
        <translation>Légende du graphique de convergence</translation>
    </message>
    <message>
        <source>The markers and lines of the chart above</source>
        <translation>Les marqueurs et les lignes du graphique ci-dessus</translation>
    </message>
    <message>
        <source>What the slopes mean</source>
        <translation>Ce que signifient les pentes</translation>
    </message>
    <message>
        <source>How to read the chart</source>
        <translation>Comment lire le graphique</translation>
    </message>
    <message>
        <source>The set-up chain cannot be computed: its numbers are out of range.</source>
        <translation>La chaîne configurée ne peut pas être calculée&#xa0;: ses valeurs sont hors limites.</translation>
    </message>
    <message numerus="yes">
        <source>Computing %n integrations, each over %1 s of run time…</source>
        <translation>
            <numerusform>Calcul de %n intégration sur %1 s de temps simulé…</numerusform>
            <numerusform>Calcul de %n intégrations, chacune sur %1 s de temps simulé…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 integrations.</source>
        <translation>Calcul annulé après %1 des %2 intégrations.</translation>
    </message>
    <message>
        <source>The error at the end of %1 s of run time, for every step.</source>
        <translation>L’erreur au bout de %1 s de temps simulé, pour chaque pas.</translation>
    </message>
    <message numerus="yes">
        <source>The error at the end of %1 s of run time, for every step; %n diverged (the grey diamonds along the top).</source>
        <translation>
            <numerusform>L’erreur au bout de %1 s de temps simulé, pour chaque pas&#xa0;; %n a divergé (le losange gris en haut).</numerusform>
            <numerusform>L’erreur au bout de %1 s de temps simulé, pour chaque pas&#xa0;; %n ont divergé (les losanges gris en haut).</numerusform>
        </translation>
    </message>
    <message>
        <source>The exact motion does not cover this chain: nothing to compare with.</source>
        <translation>Le mouvement exact ne couvre pas cette chaîne&#xa0;: rien à quoi comparer.</translation>
    </message>
    <message>
        <source>Compared with the exact motion: with density 0 the drag is linear, and the chain&apos;s motion from the run&apos;s start has a closed form.</source>
        <translation>Comparée au mouvement exact&#xa0;: avec une masse volumique nulle, le frottement est linéaire et le mouvement de la chaîne depuis le départ de la simulation a une solution analytique.</translation>
    </message>
    <message>
        <source>No exact solution exists for the quadratic drag (density above 0): the run is compared with a reference integration of the same run by RK4 in Double at a step of %1 s, computed alongside on another thread.</source>
        <translation>Il n’existe pas de solution exacte avec le frottement quadratique (masse volumique non nulle)&#xa0;: la simulation est comparée à une intégration de référence de la même simulation par RK4 en Double au pas de %1 s, calculée en parallèle sur un autre fil d’exécution.</translation>
    </message>
    <message numerus="yes">
        <source>The reference has reached %1 s of run time; %n states wait for it.</source>
        <translation>
            <numerusform>La référence a atteint %1 s de temps simulé&#xa0;; %n état l’attend.</numerusform>
            <numerusform>La référence a atteint %1 s de temps simulé&#xa0;; %n états l’attendent.</numerusform>
        </translation>
    </message>
    <message>
        <source>On log-log axes an error that falls as the step to the power p is a straight line of slope p: Euler&apos;s error follows the guide of slope 1 (half the step, half the error), RK4&apos;s the guide of slope 4 (half the step, a sixteenth of the error). Float stops improving where its rounding takes over: every step rounds the state to about 7 digits, and more, smaller steps add up more of that rounding, so its error levels off and then grows while Double&apos;s goes on falling. Grey diamonds along the top are steps at which Euler diverges: beyond its stability limit the fastest modes grow at every step. The red ring marks the current method, precision and step.</source>
        <translation>Sur des axes logarithmiques, une erreur qui décroît comme le pas à la puissance p est une droite de pente p&#xa0;: l’erreur d’Euler suit le guide de pente 1 (pas moitié, erreur moitié), celle de RK4 le guide de pente 4 (pas moitié, erreur seize fois plus petite). Simple cesse de s’améliorer là où ses arrondis prennent le dessus&#xa0;: chaque pas arrondit l’état à environ 7 chiffres, et des pas plus nombreux et plus petits accumulent davantage d’arrondis, si bien que son erreur plafonne puis augmente tandis que celle de Double continue de baisser. Les losanges gris en haut sont les pas auxquels Euler diverge&#xa0;: au-delà de sa limite de stabilité, les modes les plus rapides croissent à chaque pas. L’anneau rouge marque la méthode, la précision et le pas actuels.</translation>
    </message>
    <message>
        <source>With density above 0 the errors are taken against RK4 in Double at a step of 2⁻¹⁸ s.</source>
        <translation>Avec une masse volumique non nulle, les erreurs sont relevées par rapport à RK4 en Double au pas de 2⁻¹⁸ s.</translation>
    </message>
    <message>
        <source>Press Compute for the error at the end of the run time at every step.</source>
        <translation>Appuyez sur Calculer pour obtenir l’erreur à la fin du temps simulé à chaque pas.</translation>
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
        <translation>Erreur&#xa0;: pas encore de simulation</translation>
    </message>
    <message>
        <source>Error: no exact motion for this chain</source>
        <translation>Erreur&#xa0;: pas de mouvement exact pour cette chaîne</translation>
    </message>
    <message>
        <source>Error: waiting for the run</source>
        <translation>Erreur&#xa0;: en attente de la simulation</translation>
    </message>
    <message>
        <source>Error %1 m, %2 of the largest deflection</source>
        <translation>Erreur %1 m, %2 de la plus grande élongation</translation>
    </message>
    <message>
        <source>Error: the reference is on its way</source>
        <translation>Erreur&#xa0;: la référence est en cours de calcul</translation>
    </message>
    <message>
        <source>Error against the reference %1 m, %2 of the largest deflection</source>
        <translation>Erreur par rapport à la référence %1 m, %2 de la plus grande élongation</translation>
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
        <translation>Modes propres</translation>
    </message>
    <message>
        <source>The chain&apos;s normal modes, lowest first, with their angular frequencies in rad/s; the chosen one is the mode to excite</source>
        <translation>Les modes propres de la chaîne, du plus bas au plus haut, avec leurs pulsations en rad/s&#xa0;; celui qui est choisi est le mode à exciter</translation>
    </message>
    <message>
        <source>Excite mode</source>
        <extracomment>The button&apos;s name for accessibility tools; it reads &quot;Excite mode 3&quot; on screen</extracomment>
        <translation>Exciter le mode</translation>
    </message>
    <message>
        <source>Set the chain to the chosen mode&apos;s shape; Start then shows that mode alone (while stopped)</source>
        <translation>Donner à la chaîne la forme du mode choisi&#xa0;; Démarrer montre alors ce mode seul (à l’arrêt)</translation>
    </message>
    <message>
        <source>Run shown</source>
        <translation>Simulation affichée</translation>
    </message>
    <message>
        <source>The run whose energies are shown, and the run time of its latest state</source>
        <translation>La simulation dont les énergies sont affichées, et le temps simulé de son dernier état</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Energy chart</source>
        <translation>Graphique de l’énergie</translation>
    </message>
    <message>
        <source>Kinetic, potential and total energy, the driver&apos;s work, the drag losses and the balance (total − driver work + losses) against run time, in J</source>
        <translation>Énergies cinétique, potentielle et totale, travail de l’excitateur, pertes par frottement et bilan (totale − travail de l’excitateur + pertes) en fonction du temps simulé, en J</translation>
    </message>
    <message>
        <source>%1 in J</source>
        <extracomment>%1 is an energy&apos;s name, as &quot;Kinetic&quot; or &quot;Driver work&quot;</extracomment>
        <translation>%1 en J</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;&amp;#9632;&lt;/span&gt; %2:</source>
        <extracomment>A key beside an energy&apos;s value: %1 the colour of its line, %2 its name</extracomment>
        <translation>&lt;span style=&quot;color:%1&quot;&gt;&amp;#9632;&lt;/span&gt; %2&#xa0;:</translation>
    </message>
    <message>
        <source>Energy per mode</source>
        <translation>Énergie par mode</translation>
    </message>
    <message>
        <source>The energy of each normal mode, seen from the anchor, lowest mode left</source>
        <translation>L’énergie de chaque mode propre, vue depuis le point d’attache, le mode le plus bas à gauche</translation>
    </message>
    <message>
        <source>Modes and energy</source>
        <translation>Modes et énergie</translation>
    </message>
    <message>
        <source>Response</source>
        <extracomment>The page of the chain&apos;s frequency response</extracomment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Exactitude</translation>
    </message>
    <message>
        <source>Excite mode %1</source>
        <extracomment>The button that sets the chain to the shape of normal mode number %1</extracomment>
        <translation>Exciter le mode %1</translation>
    </message>
    <message>
        <source>Mode %1: %2 rad/s</source>
        <extracomment>An entry of the list of normal modes: %1 its number, %2 its angular frequency</extracomment>
        <translation>Mode %1&#xa0;: %2 rad/s</translation>
    </message>
    <message>
        <source>Analysis — error %1 m</source>
        <extracomment>The analysis view&apos;s title: %1 the run&apos;s latest error</extracomment>
        <translation>Analyse — erreur %1 m</translation>
    </message>
</context>
<context>
    <name>zv::AnalysisText</name>
    <message>
        <source>This run</source>
        <translation>Cette simulation</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Pas encore de simulation</translation>
    </message>
    <message>
        <source>This run, %1 s</source>
        <extracomment>Whose energies are shown: %1 the run time of the latest, in s</extracomment>
        <translation>Cette simulation, %1 s</translation>
    </message>
    <message>
        <source>Last run, %1 s</source>
        <extracomment>Whose energies are shown once stopped: %1 the run time of the latest, in s</extracomment>
        <translation>Dernière simulation, %1 s</translation>
    </message>
</context>
<context>
    <name>zv::Canvas</name>
    <message>
        <source>Chain pendulum</source>
        <translation>Pendule en chaîne</translation>
    </message>
    <message>
        <source>The chain hanging from its driven anchor, with the run time as a striped bar along the top edge and the run&apos;s state, time and real-time factor in the top-left corner. While stopped, drag a node with the mouse to set the starting shape. Ctrl+C copies the picture, Ctrl+Shift+C the last run&apos;s node deflections as CSV text. Home straightens the chain; Ctrl+Plus and Ctrl+Minus magnify the drawn deflections.</source>
        <translation>La chaîne suspendue à son point d’attache excité, avec le temps simulé en barre rayée le long du bord supérieur et l’état de la simulation, le temps et le facteur de temps réel dans le coin supérieur gauche. À l’arrêt, faites glisser une masse avec la souris pour régler la forme de départ. Ctrl+C copie l’image, Ctrl+Maj+C les élongations des masses de la dernière simulation sous forme de texte CSV. Début redresse la chaîne&#xa0;; Ctrl+Plus et Ctrl+Moins agrandissent ou réduisent les élongations dessinées.</translation>
    </message>
    <message>
        <source>While stopped, drag a node with the left mouse button to set the starting shape.
Ctrl+C: copy the picture.
Ctrl+Shift+C: copy the run (time and every node&apos;s deflection, the last ten minutes) as CSV text.
Home: straighten the chain. Ctrl++ and Ctrl+-: magnify the deflections as drawn.
F1: help, with every key and what the picture shows.</source>
        <translation>À l’arrêt, faites glisser une masse avec le bouton gauche de la souris pour régler la forme de départ.
Ctrl+C&#xa0;: copier l’image.
Ctrl+Maj+C&#xa0;: copier la simulation (le temps et l’élongation de chaque masse, les dix dernières minutes) sous forme de texte CSV.
Début&#xa0;: redresser la chaîne. Ctrl++ et Ctrl+-&#xa0;: agrandir ou réduire les élongations dessinées.
F1&#xa0;: aide, avec toutes les touches et ce que montre l’image.</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The slider that scrubs through the last run&apos;s record.</extracomment>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>The last run&apos;s recorded time: drag to see the chain then (keys , and .)</source>
        <translation>Le temps enregistré de la dernière simulation&#xa0;: faites glisser pour voir la chaîne à cet instant (touches , et .)</translation>
    </message>
</context>
<context>
    <name>zv::CanvasMenu</name>
    <message>
        <source>Straighten the chain</source>
        <extracomment>Every node&apos;s deflection back to zero, the chain hanging straight.</extracomment>
        <translation>Redresser la chaîne</translation>
    </message>
    <message>
        <source>Magnify the deflections</source>
        <extracomment>Draw the nodes&apos; sideways deflections larger than they are.</extracomment>
        <translation>Agrandir les élongations</translation>
    </message>
    <message>
        <source>Reduce the magnification</source>
        <translation>Réduire l’agrandissement</translation>
    </message>
    <message>
        <source>Deflections at true size</source>
        <translation>Élongations à taille réelle</translation>
    </message>
    <message>
        <source>Copy the set-up as text</source>
        <translation>Copier la configuration en texte</translation>
    </message>
    <message>
        <source>Paste a set-up</source>
        <translation>Coller une configuration</translation>
    </message>
    <message>
        <source>Step one frame</source>
        <extracomment>Move a paused run on by one frame of run time.</extracomment>
        <translation>Avancer d’une image</translation>
    </message>
</context>
<context>
    <name>zv::ConvergenceChart</name>
    <message>
        <source>Step (s)</source>
        <extracomment>The axis of the integration step, in s</extracomment>
        <translation>Pas (s)</translation>
    </message>
    <message>
        <source>Error at the end (m)</source>
        <translation>Erreur finale (m)</translation>
    </message>
    <message>
        <source>Euler, Float</source>
        <translation>Euler, Simple</translation>
    </message>
    <message>
        <source>Euler, Double</source>
        <translation>Euler, Double</translation>
    </message>
    <message>
        <source>RK4, Float</source>
        <translation>RK4, Simple</translation>
    </message>
    <message>
        <source>RK4, Double</source>
        <translation>RK4, Double</translation>
    </message>
    <message>
        <source>Diverged</source>
        <translation>Divergence</translation>
    </message>
    <message>
        <source>Current choice</source>
        <translation>Choix actuel</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>Pente 1</translation>
    </message>
    <message>
        <source>Slope 4</source>
        <translation>Pente 4</translation>
    </message>
</context>
<context>
    <name>zv::EnergyChart</name>
    <message>
        <source>Kinetic</source>
        <extracomment>The kinetic energy of the chain</extracomment>
        <translation>Cinétique</translation>
    </message>
    <message>
        <source>Potential</source>
        <extracomment>The potential energy of the chain</extracomment>
        <translation>Potentielle</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The total energy of the chain, kinetic and potential</extracomment>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Driver work</source>
        <extracomment>The energy that the driver has put into the chain</extracomment>
        <translation>Travail de l’excitateur</translation>
    </message>
    <message>
        <source>Linear drag loss</source>
        <translation>Perte par frottement linéaire</translation>
    </message>
    <message>
        <source>Quadratic drag loss</source>
        <translation>Perte par frottement quadratique</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>Total energy less the driver&apos;s work plus the losses: zero while the run is accurate</extracomment>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation>Temps simulé (s)</translation>
    </message>
    <message>
        <source>Energy (J)</source>
        <translation>Énergie (J)</translation>
    </message>
</context>
<context>
    <name>zv::ErrorChart</name>
    <message>
        <source>Run time (s)</source>
        <translation>Temps simulé (s)</translation>
    </message>
    <message>
        <source>Largest node error (m)</source>
        <translation>Erreur maximale (m)</translation>
    </message>
    <message>
        <source>Relative error</source>
        <translation>Erreur relative</translation>
    </message>
    <message>
        <source>Error (m)</source>
        <translation>Erreur (m)</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Aide de %1</translation>
    </message>
</context>
<context>
    <name>zv::InputDescriptions</name>
    <message>
        <source>Segment count</source>
        <translation>Nombre de segments</translation>
    </message>
    <message>
        <source>Segment count: the number of segments in the chain; resonance presets are offered up to 9 segments</source>
        <translation>Nombre de segments&#xa0;: le nombre de segments de la chaîne&#xa0;; des préréglages de résonance sont proposés jusqu’à 9 segments</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>Longueur des segments</translation>
    </message>
    <message>
        <source>Segment length in m: the distance between neighbouring nodes</source>
        <translation>Longueur des segments en m&#xa0;: la distance entre deux masses voisines</translation>
    </message>
    <message>
        <source>Node mass</source>
        <translation>Masse ponctuelle</translation>
    </message>
    <message>
        <source>Node mass in kg: the mass of each node</source>
        <translation>Masse ponctuelle en kg&#xa0;: la masse de chacune des masses de la chaîne</translation>
    </message>
    <message>
        <source>Node radius</source>
        <translation>Rayon des masses</translation>
    </message>
    <message>
        <source>Node radius in m: the size of each node, which sets its drag in the fluid</source>
        <translation>Rayon des masses en m&#xa0;: la taille de chaque masse, qui fixe son frottement dans le fluide</translation>
    </message>
    <message>
        <source>Angular frequency preset</source>
        <translation>Préréglage de pulsation</translation>
    </message>
    <message>
        <source>Angluar frequency</source>
        <extracomment>The label of the driver&apos;s angular frequency, over its presets and its value.</extracomment>
        <translation>Pulsation</translation>
    </message>
    <message>
        <source>Angular frequency preset: Custom, or a resonance of the chain for the current segment count and length, which sets the angular frequency</source>
        <translation>Préréglage de pulsation&#xa0;: Personnalisée, ou une résonance de la chaîne pour le nombre et la longueur de segments actuels, qui fixe la pulsation</translation>
    </message>
    <message>
        <source>Angular frequency</source>
        <translation>Pulsation</translation>
    </message>
    <message>
        <source>Angular frequency in rad/s: how fast the driver shakes the anchor</source>
        <translation>Pulsation en rad/s&#xa0;: à quelle cadence l’excitateur secoue le point d’attache</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Amplitude in m: how far the driver moves the anchor to either side</source>
        <translation>Amplitude en m&#xa0;: jusqu’où l’excitateur déplace le point d’attache de chaque côté</translation>
    </message>
    <message>
        <source>Viscosity</source>
        <translation>Viscosité</translation>
    </message>
    <message>
        <source>Viscosity in Pa·s: the fluid&apos;s dynamic viscosity, a drag in proportion to speed</source>
        <translation>Viscosité en Pa·s&#xa0;: la viscosité dynamique du fluide, un frottement proportionnel à la vitesse</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Density in kg/m³: the fluid&apos;s density, a drag in proportion to speed squared</source>
        <translation>Masse volumique en kg/m³&#xa0;: la masse volumique du fluide, un frottement proportionnel au carré de la vitesse</translation>
    </message>
    <message>
        <source>Integrator</source>
        <extracomment>The integration method, Euler or RK4.</extracomment>
        <translation>Intégrateur</translation>
    </message>
    <message>
        <source>Integrator: Euler (first order) or RK4 (classical fourth-order Runge-Kutta)</source>
        <translation>Intégrateur&#xa0;: Euler (premier ordre) ou RK4 (Runge-Kutta classique d’ordre quatre)</translation>
    </message>
    <message>
        <source>Precision</source>
        <extracomment>The floating-point precision of the integration, Float or Double.</extracomment>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Precision: the integration&apos;s arithmetic, Float (single) or Double</source>
        <translation>Précision&#xa0;: l’arithmétique de l’intégration, Simple (simple précision) ou Double</translation>
    </message>
    <message>
        <source>Integration step</source>
        <translation>Pas d’intégration</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The label of the integration step 2^-k s, not a step of the run.</extracomment>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Integration step 2^-k s, set by k from 6 (15.625 ms) to 16 (about 0.0153 ms): smaller steps are more accurate and cost more computing time</source>
        <translation>Pas d’intégration 2^-k s, fixé par k de 6 (15.625 ms) à 16 (environ 0.0153 ms)&#xa0;: des pas plus petits sont plus précis et coûtent plus de temps de calcul</translation>
    </message>
</context>
<context>
    <name>zv::Interface</name>
    <message>
        <source>Integration step 2^-%1 s = %2 ms</source>
        <extracomment>The step&apos;s tooltip: %1 the exponent k, %2 the step in milliseconds.</extracomment>
        <translation>Pas d’intégration 2^-%1 s = %2 ms</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a run, or resumes a paused one.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button that ends the run.</extracomment>
        <translation>Arrêter</translation>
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
        <translation>Propriétés du pendule</translation>
    </message>
    <message>
        <source>Driver properties.</source>
        <translation>Propriétés de l’excitateur</translation>
    </message>
    <message>
        <source>Fluid properties</source>
        <translation>Propriétés du fluide</translation>
    </message>
    <message>
        <source>Integrator properties</source>
        <translation>Propriétés de l’intégrateur</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The first entry of the angular frequency&apos;s presets: a frequency of the user&apos;s own.</extracomment>
        <translation>Personnalisée</translation>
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
        <translation>Double</translation>
    </message>
    <message>
        <source>Start the simulation, or resume it after Pause (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Space.</extracomment>
        <translation>Démarrer la simulation, ou la reprendre après Pause (%1)</translation>
    </message>
    <message>
        <source>Stop the simulation and return the chain to its set-up configuration (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Esc.</extracomment>
        <translation>Arrêter la simulation et ramener la chaîne à sa configuration de départ (%1)</translation>
    </message>
    <message>
        <source>Pause the simulation; Start resumes it (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Space.</extracomment>
        <translation>Mettre la simulation en pause&#xa0;; Démarrer la reprend (%1)</translation>
    </message>
    <message>
        <source>Show or hide the analysis: the chain&apos;s normal modes, where its energy goes and its response to the driver (%1)</source>
        <extracomment>%1: the key that does the same, e.g. F2.</extracomment>
        <translation>Afficher ou masquer l’analyse&#xa0;: les modes propres de la chaîne, où va son énergie et sa réponse à l’excitateur (%1)</translation>
    </message>
    <message>
        <source>Resonance %1</source>
        <extracomment>Entry k of the angular frequency&apos;s presets: the chain&apos;s k-th resonance.</extracomment>
        <translation>Résonance %1</translation>
    </message>
</context>
<context>
    <name>zv::ModeBars</name>
    <message>
        <source>No run</source>
        <extracomment>In place of the bars of the energy per mode, before any run</extracomment>
        <translation>Aucune simulation</translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <extracomment>Above the bars: %1 the largest mode&apos;s energy, as &quot;1.0854 J&quot;</extracomment>
        <translation>Maximum&#xa0;: %1</translation>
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
        <translation>Excitateur (préc.)</translation>
    </message>
    <message>
        <source>Node %1, last run</source>
        <extracomment>A legend entry: the deflection of node number %1 in the run that has stopped</extracomment>
        <translation>Masse %1 (préc.)</translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation>Temps simulé (s)</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>A legend entry: the driver&apos;s (the anchor&apos;s) deflection</extracomment>
        <translation>Excitateur</translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>A legend entry: the picked node&apos;s deflection, before its number is known</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Node %1</source>
        <extracomment>A legend entry naming the chain&apos;s node number %1, counted from the top</extracomment>
        <translation>Masse %1</translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m, phase %5° against the driver.</source>
        <extracomment>%1 the node&apos;s name as the legend names it, as &quot;Node 3&quot;</extracomment>
        <translation>%1&#xa0;: période %2 s (ω %3 rad/s), amplitude %4 m, phase %5° par rapport à l’excitateur.</translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m, not yet swinging with the driver.</source>
        <translation>%1&#xa0;: période %2 s (ω %3 rad/s), amplitude %4 m, n’oscille pas encore avec l’excitateur.</translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m.</source>
        <translation>%1&#xa0;: période %2 s (ω %3 rad/s), amplitude %4 m.</translation>
    </message>
    <message>
        <source>Driver: period %1 s (ω %2 rad/s).</source>
        <translation>Excitateur&#xa0;: période %1 s (ω %2 rad/s).</translation>
    </message>
    <message>
        <source>Exact, linear, at %1 rad/s (period %2 s): amplitude %3 m, phase %4°.</source>
        <translation>Réponse linéaire exacte à %1 rad/s (période %2 s)&#xa0;: amplitude %3 m, phase %4°.</translation>
    </message>
</context>
<context>
    <name>zv::MotionMeasure</name>
    <message>
        <source>Not enough motion to measure: the node is at rest.</source>
        <translation>Pas assez de mouvement à mesurer&#xa0;: la masse est au repos.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the node in the last %1 s.</source>
        <extracomment>Shown on the motion plot; %1 is the plot&apos;s span in seconds.</extracomment>
        <translation>Pas assez de mouvement à mesurer&#xa0;: moins d’une période entière de la masse dans les %1 dernières secondes.</translation>
    </message>
    <message>
        <source>The node swings too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>La masse oscille trop vite pour que les échantillons du tracé la mesurent&#xa0;; ralentissez la simulation.</translation>
    </message>
    <message>
        <source>Nothing to measure: the node&apos;s deflection is no longer a finite number.</source>
        <translation>Rien à mesurer&#xa0;: l’élongation de la masse n’est plus un nombre fini.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: the driver is at rest.</source>
        <translation>Pas assez de mouvement à mesurer&#xa0;: l’excitateur est au repos.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the driver in the last %1 s.</source>
        <extracomment>Shown on the motion plot; %1 is the plot&apos;s span in seconds.</extracomment>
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
    <name>zv::ResponseChart</name>
    <message>
        <source>Not settled</source>
        <extracomment>A legend entry: measured points that had not settled when the measurement stopped</extracomment>
        <translation>Non stabilisés</translation>
    </message>
    <message>
        <source>Angular frequency (rad/s)</source>
        <translation>Pulsation (rad/s)</translation>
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
        <translation>Masse du bas</translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>A legend entry: the response of the node picked on the page, before its number is known</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A legend entry: the picked node&apos;s phase against the driver</extracomment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>A legend entry: the amplitudes measured by integrating the equations</extracomment>
        <translation>Mesurés</translation>
    </message>
    <message>
        <source>Node %1</source>
        <extracomment>A legend entry naming the chain&apos;s node number %1, counted from the top</extracomment>
        <translation>Masse %1</translation>
    </message>
</context>
<context>
    <name>zv::ResponsePage</name>
    <message>
        <source>Whole range</source>
        <extracomment>The button that shows the whole range of driving frequencies again after a zoom</extracomment>
        <translation>Plage entière</translation>
    </message>
    <message>
        <source>Show the whole range of driving frequencies again (or double-click the plot); the wheel zooms about the pointer, a drag with the right button zooms to a range</source>
        <translation>Afficher de nouveau toute la plage des pulsations d’excitation (ou double-cliquer sur le tracé)&#xa0;; la molette zoome autour du pointeur, un glissé avec le bouton droit zoome sur une plage</translation>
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
    <message>
        <source>Frequency response</source>
        <translation>Réponse en fréquence</translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>The input of the node, counted from the top, whose response and motion are drawn</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>The node whose response and motion are drawn beside the bottom node&apos;s, counted from the top</source>
        <translation>La masse dont la réponse et le mouvement sont tracés à côté de ceux de la masse du bas, comptée à partir du haut</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A check box: draw the node&apos;s phase against the driver</extracomment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Draw the node&apos;s phase against the driver, in degrees (right axis): 0 in phase, −90 a quarter period behind</source>
        <translation>Tracer la phase de la masse par rapport à l’excitateur, en degrés (axe de droite)&#xa0;: 0 en phase, −90 en retard d’un quart de période</translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>The button that starts measuring the response (a verb)</extracomment>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Integrate the chain&apos;s equations, both drags included, with the panel&apos;s integrator, precision and step, at frequencies denser near the modes, each from rest until it settles</source>
        <translation>Intégrer les équations de la chaîne, les deux frottements compris, avec l’intégrateur, la précision et le pas du panneau, à des fréquences plus denses près des modes, chacune à partir du repos jusqu’à stabilisation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops the measurement</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the measurement</source>
        <translation>Arrêter la mesure</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Progression de la mesure</translation>
    </message>
    <message>
        <source>Frequencies measured of those to measure</source>
        <translation>Fréquences mesurées sur celles à mesurer</translation>
    </message>
    <message>
        <source>Response chart</source>
        <translation>Graphique de la réponse</translation>
    </message>
    <message>
        <source>Steady-state amplitude against the driving frequency; dashed lines mark the normal modes, the red line the driver. Click or drag while stopped to set the driver&apos;s frequency</source>
        <translation>Amplitude en régime permanent en fonction de la pulsation d’excitation&#xa0;; les lignes en tirets marquent les modes propres, la ligne rouge l’excitateur. À l’arrêt, cliquer ou glisser pour régler la pulsation de l’excitateur</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Motion chart</source>
        <translation>Graphique du mouvement</translation>
    </message>
    <message>
        <source>The driver&apos;s deflection and the node&apos;s over the last 10 s of run time: in phase below a resonance, a quarter period behind at it, opposite above it</source>
        <translation>L’élongation de l’excitateur et celle de la masse sur les 10 dernières secondes de temps simulé&#xa0;: en phase sous une résonance, en retard d’un quart de période à la résonance, en opposition de phase au-dessus</translation>
    </message>
    <message>
        <source>Motion measured</source>
        <translation>Mouvement mesuré</translation>
    </message>
    <message>
        <source>The chosen node&apos;s period, angular frequency, amplitude and phase against the driver over its last whole periods, and the driver&apos;s, beside the exact linear response</source>
        <translation>La période, la pulsation, l’amplitude et la phase par rapport à l’excitateur de la masse choisie sur ses dernières périodes entières, et celles de l’excitateur, à côté de la réponse linéaire exacte</translation>
    </message>
    <message>
        <source>Slower</source>
        <extracomment>The button that halves the run&apos;s speed</extracomment>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Halve the run&apos;s speed, down to 1/8× (key [)</source>
        <translation>Diviser par deux la vitesse de la simulation, jusqu’à ×1/8 (touche [)</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>The button that doubles the run&apos;s speed</extracomment>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Double the run&apos;s speed, up to 8× (key ])</source>
        <translation>Doubler la vitesse de la simulation, jusqu’à ×8 (touche ])</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The button that advances a paused run by one frame (not the integration step)</extracomment>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Advance the paused run by one frame of run time (key .)</source>
        <translation>Avancer la simulation en pause d’une image de temps simulé (touche .)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>The run&apos;s speed: run seconds per second of the clock</source>
        <translation>La vitesse de la simulation&#xa0;: secondes simulées par seconde d’horloge</translation>
    </message>
    <message>
        <source>Real time</source>
        <extracomment>The run&apos;s speed: one run second per second of the clock</extracomment>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Exact for the linear model: the linear drag (viscosity) is included, the quadratic drag (density) is left out.</source>
        <translation>Exacte pour le modèle linéaire&#xa0;: le frottement linéaire (viscosité) est pris en compte, le frottement quadratique (masse volumique) est négligé.</translation>
    </message>
    <message>
        <source>The driver stands still (amplitude 0): set its amplitude to see the response.</source>
        <translation>L’excitateur est immobile (amplitude 0)&#xa0;: réglez son amplitude pour voir la réponse.</translation>
    </message>
    <message>
        <source>Without viscosity the amplitude grows without bound at a resonance: the peaks are cut off at the top.</source>
        <translation>Sans viscosité, l’amplitude croît sans limite à une résonance&#xa0;: les pics sont écrêtés en haut.</translation>
    </message>
    <message>
        <source>Peaks above a thousand times the driver&apos;s amplitude are cut off at the top.</source>
        <translation>Les pics au-dessus de mille fois l’amplitude de l’excitateur sont écrêtés en haut.</translation>
    </message>
    <message>
        <source>With density the measured peaks fall below the curve: the quadratic drag, growing with the square of the speed, damps the large swings at a resonance most.</source>
        <translation>Avec une masse volumique non nulle, les pics mesurés passent sous la courbe&#xa0;: le frottement quadratique, qui croît comme le carré de la vitesse, amortit surtout les grandes oscillations à une résonance.</translation>
    </message>
    <message>
        <source>The driver stands still: set its amplitude above 0 to measure.</source>
        <translation>L’excitateur est immobile&#xa0;: réglez son amplitude au-dessus de 0 pour mesurer.</translation>
    </message>
    <message>
        <source>Without viscosity or density the chain cannot reach a steady state: its amplitude grows without bound at a resonance. Set a viscosity or a density to measure.</source>
        <translation>Sans viscosité ni masse volumique, la chaîne ne peut pas atteindre de régime permanent&#xa0;: son amplitude croît sans limite à une résonance. Réglez une viscosité ou une masse volumique pour mesurer.</translation>
    </message>
    <message numerus="yes">
        <source>Measuring %n frequencies, each from the chain&apos;s linear steady state until it settles…</source>
        <translation>
            <numerusform>Mesure de %n fréquence, à partir du régime permanent linéaire de la chaîne jusqu’à stabilisation…</numerusform>
            <numerusform>Mesure de %n fréquences, chacune à partir du régime permanent linéaire de la chaîne jusqu’à stabilisation…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %n frequencies.</source>
        <translation>
            <numerusform>Mesure annulée après %1 sur %n fréquence.</numerusform>
            <numerusform>Mesure annulée après %1 des %n fréquences.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured %n frequencies.</source>
        <translation>
            <numerusform>%n fréquence mesurée.</numerusform>
            <numerusform>%n fréquences mesurées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not settle within %1 s of simulated time.</source>
        <extracomment>%n how many of the measured frequencies, %1 the time cap in seconds</extracomment>
        <translation>
            <numerusform>%n ne s’est pas stabilisée en %1 s de temps simulé.</numerusform>
            <numerusform>%n ne se sont pas stabilisées en %1 s de temps simulé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n diverged: choose RK4 or a smaller step.</source>
        <extracomment>%n how many of the measured frequencies</extracomment>
        <translation>
            <numerusform>%n a divergé&#xa0;: choisissez RK4 ou un pas plus petit.</numerusform>
            <numerusform>%n ont divergé&#xa0;: choisissez RK4 ou un pas plus petit.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::RunNotices</name>
    <message>
        <source>Double-precision time limit reached at %1 s: the simulated time can no longer advance with this step. Press Stop, choose a coarser step, then Start.</source>
        <extracomment>Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>Limite de temps de la double précision atteinte à %1 s&#xa0;: le temps simulé ne peut plus avancer avec ce pas. Appuyez sur «&#xa0;Arrêter&#xa0;», choisissez un pas plus grand, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Single-precision time limit reached at %1 s: the simulated time can no longer advance with this step. Press Stop, choose &quot;Double&quot; precision or a coarser step, then Start.</source>
        <extracomment>&quot;Double&quot; is the panel&apos;s precision choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Limite de temps de la simple précision atteinte à %1 s&#xa0;: le temps simulé ne peut plus avancer avec ce pas. Appuyez sur «&#xa0;Arrêter&#xa0;», choisissez la précision «&#xa0;Double&#xa0;» ou un pas plus grand, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the numbers grew without bound. Press Stop, choose a smaller step, then Start.</source>
        <extracomment>Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>La méthode a divergé à %1 s&#xa0;: les nombres ont crû sans limite. Appuyez sur «&#xa0;Arrêter&#xa0;», choisissez un pas plus petit, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the numbers grew without bound. Press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>&quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>La méthode a divergé à %1 s&#xa0;: les nombres ont crû sans limite. Appuyez sur «&#xa0;Arrêter&#xa0;», choisissez «&#xa0;RK4&#xa0;» ou un pas plus petit, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>At %1 s the chain swung out to %2 times its length, far beyond the small swings its equations describe. Press Stop, choose a smaller step or some viscosity, then Start.</source>
        <extracomment>%2 is a whole number. Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>À %1 s, la chaîne s’est écartée jusqu’à %2 fois sa longueur, bien au-delà des petites oscillations que décrivent ses équations. Appuyez sur «&#xa0;Arrêter&#xa0;», choisissez un pas plus petit ou un peu de viscosité, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the chain swung out to %2 times its length, far beyond the small swings its equations describe. Press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>%2 is a whole number. &quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>La méthode a divergé à %1 s&#xa0;: la chaîne s’est écartée jusqu’à %2 fois sa longueur, bien au-delà des petites oscillations que décrivent ses équations. Appuyez sur «&#xa0;Arrêter&#xa0;», choisissez «&#xa0;RK4&#xa0;» ou un pas plus petit, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. &quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Simulation imprécise depuis %1 s&#xa0;: l’énergie de la chaîne ne correspond plus au travail de l’excitateur et aux pertes par frottement (écart de plus de %2&#xa0;% de la plus grande énergie de la simulation)&#xa0;; le mouvement affiché est donc l’erreur de la méthode, non celui de la chaîne. Pour obtenir le mouvement réel, appuyez sur «&#xa0;Arrêter&#xa0;», choisissez «&#xa0;RK4&#xa0;» ou un pas plus petit, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;Double&quot; precision or a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. &quot;Double&quot; is the panel&apos;s precision choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation>Simulation imprécise depuis %1 s&#xa0;: l’énergie de la chaîne ne correspond plus au travail de l’excitateur et aux pertes par frottement (écart de plus de %2&#xa0;% de la plus grande énergie de la simulation)&#xa0;; le mouvement affiché est donc l’erreur de la méthode, non celui de la chaîne. Pour obtenir le mouvement réel, appuyez sur «&#xa0;Arrêter&#xa0;», choisissez la précision «&#xa0;Double&#xa0;» ou un pas plus petit, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation>Simulation imprécise depuis %1 s&#xa0;: l’énergie de la chaîne ne correspond plus au travail de l’excitateur et aux pertes par frottement (écart de plus de %2&#xa0;% de la plus grande énergie de la simulation)&#xa0;; le mouvement affiché est donc l’erreur de la méthode, non celui de la chaîne. Pour obtenir le mouvement réel, appuyez sur «&#xa0;Arrêter&#xa0;», choisissez un pas plus petit, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Slow motion: this computer cannot integrate the chain in real time, so the run shows %1% of real time. Fewer segments or a coarser step run faster.</source>
        <extracomment>%1 is a whole percentage.</extracomment>
        <translation>Ralenti&#xa0;: cet ordinateur ne peut pas intégrer la chaîne en temps réel, la simulation montre donc %1&#xa0;% du temps réel. Moins de segments ou un pas plus grand accélèrent la simulation.</translation>
    </message>
    <message>
        <source>Slow motion: this computer cannot integrate the chain at %1, so the run shows %2% of that speed. Fewer segments, a coarser step or a lower speed run faster.</source>
        <extracomment>%1 is the chosen speed as the status line shows it, e.g. &quot;2× speed&quot; or &quot;1/4× speed&quot;; %2 a whole percentage.</extracomment>
        <translation>Ralenti&#xa0;: cet ordinateur ne peut pas intégrer la chaîne à la %1, la simulation montre donc %2&#xa0;% de cette vitesse. Moins de segments, un pas plus grand ou une vitesse plus basse accélèrent la simulation.</translation>
    </message>
    <message>
        <source>Nothing moves: the chain hangs straight and the driver stands still. Drag a node with the mouse while stopped, excite a mode in the analysis view (F2) or set the driver&apos;s amplitude, then Start.</source>
        <extracomment>F2 is the key that opens the analysis view; Start is the panel&apos;s button: use its label as the translated panel shows it.</extracomment>
        <translation>Rien ne bouge&#xa0;: la chaîne pend droite et l’excitateur est immobile. À l’arrêt, faites glisser une masse avec la souris, excitez un mode dans la vue d’analyse (F2) ou réglez l’amplitude de l’excitateur, puis appuyez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>%1× speed</source>
        <extracomment>The chosen time scale in the status line: the run goes %1 times as fast as real time (%1 is 2, 4 or 8).</extracomment>
        <translation>vitesse ×%1</translation>
    </message>
    <message>
        <source>1/%1× speed</source>
        <extracomment>The chosen time scale in the status line: the run goes at 1/%1 of real time (%1 is 2, 4 or 8).</extracomment>
        <translation>vitesse ×1/%1</translation>
    </message>
</context>
<context>
    <name>zv::SetupExchange</name>
    <message>
        <source>Paste a set-up</source>
        <translation>Coller une configuration</translation>
    </message>
    <message>
        <source>The set-up was not pasted; nothing has changed.</source>
        <translation>La configuration n’a pas été collée&#xa0;; rien n’a changé.</translation>
    </message>
    <message>
        <source>A set-up can be pasted only while no run is active: stop the run first.</source>
        <translation>Une configuration ne peut être collée que lorsqu’aucune simulation n’est active&#xa0;: arrêtez d’abord la simulation.</translation>
    </message>
</context>
<context>
    <name>zv::SetupText</name>
    <message>
        <source>This text is not a Chain Pendulum set-up: its first line should read “%1”.</source>
        <extracomment>%1 is the first line of every set-up text, &quot;Chain Pendulum set-up, version 1&quot;, which stays English: the program reads it.</extracomment>
        <translation>Ce texte n’est pas une configuration du pendule en chaîne&#xa0;: sa première ligne devrait être «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>This set-up is of format version “%1”, which this program cannot read; it reads version %2.</source>
        <extracomment>%1 is the version the text&apos;s first line gives, %2 the one this program reads.</extracomment>
        <translation>Cette configuration est au format de version «&#xa0;%1&#xa0;», que ce programme ne sait pas lire&#xa0;; il lit la version %2.</translation>
    </message>
    <message>
        <source>Line %1 is not of the form “name = value”: “%2”.</source>
        <extracomment>%1 is a line number, %2 the line. &quot;name = value&quot; shows the form of a set-up line.</extracomment>
        <translation>La ligne %1 n’est pas de la forme «&#xa0;nom = valeur&#xa0;»&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1 names no input of a set-up: “%2”.</source>
        <extracomment>%1 is a line number, %2 the name the line gives.</extracomment>
        <translation>La ligne %1 ne nomme aucun réglage d’une configuration&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1 gives “%2” a second time; it was given on line %3.</source>
        <extracomment>%1 and %3 are line numbers, %2 a field name of the set-up text, which stays English.</extracomment>
        <translation>La ligne %1 donne «&#xa0;%2&#xa0;» une deuxième fois&#xa0;; il figurait déjà à la ligne %3.</translation>
    </message>
    <message>
        <source>The set-up has no “%1” line.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>Il manque à la configuration la ligne «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8, so it is not a set-up.</source>
        <translation>Le texte n’est pas de l’UTF-8 valide, ce n’est donc pas une configuration.</translation>
    </message>
    <message>
        <source>“%1” has no value.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English: the text holds it so.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’a pas de valeur.</translation>
    </message>
    <message>
        <source>“%1” takes no unit; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 what the text gives after the number.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’a pas d’unité&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” is in %2; the text gives “%3”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 its unit symbol (m, kg, rad/s, Pa·s, kg/m³, s); %3 what the text gives after the number.</extracomment>
        <translation>«&#xa0;%1&#xa0;» s’exprime en %2&#xa0;; le texte donne «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3; the text gives %4.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 to %4 are numbers.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être compris entre %2 et %3&#xa0;; le texte donne %4.</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3 %4; the text gives %5.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2, %3 and %5 are numbers, %4 the unit symbol (m, kg, rad/s, Pa·s, kg/m³).</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être compris entre %2 et %3 %4&#xa0;; le texte donne %5.</translation>
    </message>
    <message>
        <source>“%1” must be a finite number; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre fini&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must be a whole number from %2 to %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre entier de %2 à %3&#xa0;; le texte donne «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must be 2^-k s with k a whole number from %2 to %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; &quot;2^-k s&quot; is how the text writes a step, k a whole number, s seconds.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit valoir 2^-k s, k étant un nombre entier de %2 à %3&#xa0;; le texte donne «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, %2 and %3 the two values it accepts (Euler or RK4, Float or Double): all stay English, as the text holds them.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit valoir %2 ou %3&#xa0;; le texte donne «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must give as many values as there are segments, %2, from the top node down (the anchor&apos;s is always 0); the text gives %3.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit donner autant de valeurs qu’il y a de segments, %2, de la masse du haut vers le bas (celle du point d’attache vaut toujours 0)&#xa0;; le texte en donne %3.</translation>
    </message>
    <message>
        <source>Deflections are in m; the text gives “%1” for node %2.</source>
        <extracomment>m is the unit symbol metre, as the text writes it.</extracomment>
        <translation>Les élongations s’expriment en m&#xa0;; le texte donne «&#xa0;%1&#xa0;» pour la masse %2.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a finite number; the text gives “%2”.</source>
        <translation>L’élongation de la masse %1 doit être un nombre fini&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a number; the text gives “%2”.</source>
        <translation>L’élongation de la masse %1 doit être un nombre&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be from %2 to %3 m (the segment count times the longest segment length to either side); the text gives %4.</source>
        <translation>L’élongation de la masse %1 doit être comprise entre %2 et %3 m (le nombre de segments multiplié par la plus grande longueur de segment, de chaque côté)&#xa0;; le texte donne %4.</translation>
    </message>
    <message>
        <source>“%1” must be a number; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre&#xa0;; le texte donne «&#xa0;%2&#xa0;».</translation>
    </message>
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
        <extracomment>%1 is the character&apos;s code in hexadecimal, %2 a line number.</extracomment>
        <translation>Le texte contient à la ligne %2 le caractère de contrôle U+%1, qu’aucune configuration ne contient.</translation>
    </message>
</context>
<context>
    <name>zv::StatusReadout</name>
    <message>
        <source>Replay</source>
        <extracomment>The readout&apos;s state line: the last run&apos;s record is being shown.</extracomment>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Frozen</source>
        <extracomment>The readout&apos;s state line: the run reached its time limit or diverged and can no longer move.</extracomment>
        <translation>Figée</translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>The readout&apos;s state line: the run goes.</extracomment>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The readout&apos;s state line: the run is held.</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The readout&apos;s state line: no run is active.</extracomment>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The run time; %1 the seconds as &quot;12.34&quot;, s the unit symbol.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>deflections ×%1</source>
        <extracomment>The deflections are drawn %1 times their true size.</extracomment>
        <translation>élongations ×%1</translation>
    </message>
    <message>
        <source>F1: help</source>
        <extracomment>The key F1 opens the help.</extracomment>
        <translation>F1&#xa0;: aide</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>The real-time factor: %1 simulated seconds per wall-clock second, as &quot;1.00&quot;.</extracomment>
        <translation>×%1 temps réel</translation>
    </message>
</context>
<context>
    <name>zv::TimeMarker</name>
    <message>
        <source>Replay</source>
        <extracomment>A chart&apos;s legend entry: the line at the instant a replay of the last run shows</extracomment>
        <translation>Relecture</translation>
    </message>
</context>
</TS>
