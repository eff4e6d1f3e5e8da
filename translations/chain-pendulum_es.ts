<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HelpText</name>
    <message>
        <source>%1 to %2 %3, at first %4</source>
        <translation>de %1 a %2 %3, al principio %4</translation>
    </message>
    <message>
        <source>%1 to %2, at first %3</source>
        <translation>de %1 a %2, al principio %3</translation>
    </message>
    <message>
        <source>k from %1 to %2, at first %3</source>
        <translation>k de %1 a %2, al principio %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, e.g. &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The readout and the notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs and their units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the picture shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analysis view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys work wherever the keyboard focus is in the main window, except where a row names the canvas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens this help, or brings it to the front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses Start or Pause, whichever is offered, but on a button or the &amp;quot;Phase&amp;quot; box of the analysis view: there Space presses the button or ticks the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>The key, as the keyboard labels it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses Stop: the run ends and the chain returns to the one you set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the analysis view, as the &amp;quot;Analysis&amp;quot; button does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ and ]</source>
        <extracomment>The bracket keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halve and double the run&apos;s speed, 1/8× to 8×, shown in the readout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps a paused run by one frame of run time, 1/30 s at the speed chosen: the chain, the time bar, the readout, the analysis view and the copied run follow. Never past a freeze or the time limit; not in a number field. The canvas&apos;s context menu has it as %1, the analysis view as &amp;quot;Step&amp;quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and .</source>
        <extracomment>The comma and full-stop keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Stop or while paused: replay the last run a recorded frame back and on (the first , shows the frame before the last). The slider along the canvas&apos;s bottom edge scrubs through it too; the readout then says &amp;quot;Replay&amp;quot; with the time, and a red line marks the same instant on the energy chart and the motion plot. Start leaves the replay; the set-up stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: every deflection of the set-up chain back to zero, the chain hanging straight. Only while stopped; it reaches nodes dragged off the canvas too. In a number field Home moves the cursor instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the deflections one step larger: %1. Only the sideways deflections grow, the heights stay true.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the deflections one step smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the deflections at their true size (×1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or Return</source>
        <extracomment>The keys Enter and Return, as keyboards label them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a button of the bar or of the analysis view: presses that button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>The keys, as keyboards label them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the keyboard focus: the bar&apos;s buttons, the inputs top to bottom, the canvas, then, while it is shown, the analysis view: its page&apos;s tab (Left and Right change the page) and that page&apos;s controls. A frame along the canvas&apos;s edges shows that it has the focus. Up and Down choose a mode in the list or a node in the node box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the canvas</source>
        <extracomment>%1 is a key or keys, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the picture to the clipboard as an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the last run as CSV text: the run time and every node&apos;s deflection in m (the anchor&apos;s first) at each display update, up to the last ten minutes of run time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: copies the set-up as text, every input of the panel and the chain&apos;s starting shape, one &amp;quot;name = value&amp;quot; line each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: sets the panel and the chain&apos;s starting shape from such a text. Only while stopped; a text that is not a whole, valid set-up changes nothing and a message says which line or value is wrong and its range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer over a node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The node turns white: a press grabs it. A node is grabbed within %1 pixels of its centre however small it is drawn, the nearest one if several are that close; the anchor is never grabbed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a node (left button, while stopped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the chain&apos;s starting shape: the node, red while held, swings around the node above it and the nodes below move sideways with it. Under a magnification the drag moves the true chain by the pointer&apos;s movement over the magnification, so the drawn node follows the pointer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button on the canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The context menu: %1 (while stopped), %2, %3 and %4. Also %5, and %6 while stopped.</source>
        <extracomment>The canvas&apos;s context menu; %1 to %6 are its entries.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped, Running, Paused, Frozen</source>
        <extracomment>The readout&apos;s run states, as the readout writes them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the run does. Frozen: the run has reached its time limit or diverged; nothing in it can move any more, and the panel offers Stop alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run time: simulated seconds since Start, 0.00 s while stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While running: simulated seconds per wall-clock second over the last second, as measured. It follows the speed chosen: at %1 the readout shows &amp;quot;%2&amp;quot; and all is well. Only where it falls below %3 % of the speed chosen can the computer not keep up; the slow-motion notice then says so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed chosen with [ and ] or with Slower and Faster on the analysis view&apos;s Response page, from %1 to %2: run seconds per wall-clock second. Shown, while stopped too, whenever the speed is not real time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The button that steps a paused run by one frame, as the analysis view labels it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the run is paused: one frame of run time on, as . does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deflections ×10</source>
        <extracomment>The readout&apos;s line, as the readout writes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deflections are drawn ten (or 2, 5, 20) times their true size; shown whenever they are not drawn at true size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1: help</source>
        <extracomment>The readout&apos;s line, as the readout writes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While stopped: where this help is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow motion at a speed chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inaccurate numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box in the canvas&apos;s top-left corner, one line each:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A notice in the bottom-left corner says in plain words what happened and what to do, for example:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time limit: time advances by adding the step, and from some time on (in single precision 2^(24 &amp;minus; k) s for the step 2^-k s) adding it no longer changes the time. A run diverges when its numbers overflow or the chain swings out to a thousand times its length, far beyond the small swings its equations describe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The panel&apos;s inputs from top to bottom, by the labels the panel shows; under &amp;quot;%1&amp;quot; the box of presets comes first, the value below it. Each input&apos;s tooltip says the same. They are locked during a run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a run from the chain you set up, or resumes a paused one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the run; the chain returns to the one you set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button of the bar, as the bar labels it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the run; Start resumes it where it stood.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The button of the bar, as the bar labels it; it shows the analysis view.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the analysis view beside the canvas (F2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal modes</source>
        <extracomment>The list of the analysis view&apos;s Modes and energy page, as the page labels it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set-up chain&apos;s normal modes, lowest first, with their angular frequencies in rad/s: the frequencies at which the chain swings in one shape without a driver, the same numbers as the panel&apos;s resonance presets. Choose one with the mouse or Up and Down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excite mode k</source>
        <extracomment>The button of the Modes and energy page, as the page labels it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While stopped: sets the chain to the chosen mode&apos;s shape, its largest deflection %1 of the segment length. Start then shows that mode swinging on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run, Last run</source>
        <extracomment>The choices of the Modes and energy page, as the page labels them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whose energies are shown: the run going, or once stopped the last one, with the run time of its latest state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>The energy chart of the Modes and energy page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines against run time, with their current values in J: %1. The driver&apos;s work is the energy the driver has put in, the losses what the drags have taken. The balance, total &amp;minus; driver work + losses, stays at the set-up chain&apos;s energy up to the integration error: a balance that drifts says the integration is inaccurate (choose RK4 or a smaller step).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy per mode</source>
        <extracomment>The bar chart of the Modes and energy page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars of each mode&apos;s energy, lowest mode left, the largest written above them (&amp;quot;Largest: &amp;hellip; J&amp;quot;). Measured relative to the anchor: the modes are the chain&apos;s swings about the anchor, so their energies count the nodes&apos; motion against the anchor, while the total counts it against the still fluid. While the driver shakes the anchor the two differ, and a mode can hold more than the total: driven well above its resonance a chain&apos;s nodes nearly stand still while the anchor swings under them, so the total is small but the motion against the anchor is large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node, Phase</source>
        <extracomment>The node box and the Phase box of the Response page, as the page labels them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The node, counted from the top, whose response and motion are drawn beside the bottom node&apos;s; Phase adds its phase against the driver in degrees on the right axis: 0 in phase, &amp;minus;90 a quarter period behind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency response</source>
        <extracomment>The plot of the Response page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The steady-state amplitude against the driver&apos;s angular frequency, %1 to %2 rad/s, on a logarithmic axis: exact for the linear model, the viscosity included, the density left out. Dashed lines mark the normal modes, a red line the driver&apos;s frequency. Click or drag on it while stopped to set the driver&apos;s frequency. Its notes say when the driver stands still or the peaks are cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure, Cancel</source>
        <extracomment>The buttons of the Response page, as the page labels them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure integrates the chain&apos;s own equations, both drags included, with the panel&apos;s integrator, precision and step, at %1 evenly spaced frequencies and more around the modes, each from rest until it settles (or %2 s of simulated time), and adds each measured amplitude to the plot; a bar counts them. Cancel stops at once. The line below says what happened: that the driver stands still or that without viscosity or density no steady state is reached (nothing is measured then), how many frequencies are being measured, how many were, how many did not settle or diverged, or after how many it was cancelled. A change of the set-up drops the measured points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <extracomment>The motion plot of the Response page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver&apos;s (the anchor&apos;s) deflection and the chosen node&apos;s over the last %1 s of run time: in phase below a resonance, a quarter period behind at it, opposite above it. The line under it measures the node&apos;s and the driver&apos;s last whole periods: the period, the angular frequency 2π / T it gives, the amplitude and the phase against the driver, beside the exact linear response at the driver&apos;s frequency, so that ω at a resonance or the quarter-period lag can be read off the run; after Stop they stay, the last run&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower, Faster</source>
        <extracomment>The buttons of the Response page, as the page labels them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halve and double the run&apos;s speed, as [ and ] do, from %1 to %2; the label beside them shows the speed chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error chart</source>
        <extracomment>The upper chart of the Accuracy page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live during a run, the largest node error of the states shown against run time, in m, and relative to the chain&apos;s largest deflection so far. Without density the chain is linear and the run is compared with its exact motion; with density there is no closed form, and the run is compared with a reference integration of the same run, RK4 in double at 2&lt;sup&gt;&amp;minus;%1&lt;/sup&gt; s or a %2th of the run&apos;s step if finer, on a low-priority thread that may fall behind a large chain and catches up when the run pauses or ends. The line above the chart says which.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <extracomment>The lower chart of the Accuracy page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each method&apos;s and precision&apos;s error at the end of the chosen run time (%1 s unless changed) against the step, on log-log axes, for the set-up chain. An error that falls as the step to the power p is a line of slope p: Euler follows the guide of slope 1, RK4 the guide of slope 4. Float stops improving where its rounding takes over: every step rounds the state to about 7 digits, and more, smaller steps add up more of it, so its error levels off and then grows while Double&apos;s goes on falling. Grey diamonds mark steps at which Euler diverges; a red ring the panel&apos;s method, precision and step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute, Cancel</source>
        <extracomment>The buttons of the Accuracy page, as the page labels them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute integrates the set-up chain at every method, precision and step on every core at the lowest priority, adding each point as it arrives; a bar counts them and Cancel stops at once. A change of the chain or its starting shape clears the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in the title</source>
        <extracomment>The analysis view&apos;s title bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dock&apos;s title shows the run&apos;s latest error, &amp;quot;Analysis &amp;mdash; error &amp;hellip; m&amp;quot;, whichever page is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2 or the &amp;quot;Analysis&amp;quot; button shows it beside the canvas; it can be dragged to the other side or float on its own. Three pages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes and energy</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <extracomment>A page of the analysis view, as its tab names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black disc at the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The anchor, which the driver moves sideways.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue discs, grey line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The nodes, drawn with their radius, and the segments between them. The chain&apos;s whole length fills the canvas&apos;s height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Striped bar along the top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run time: the bar scrolls to the left with the simulated seconds, one stripe a second, alternately black and white. It stands still while the run is stopped, paused or frozen, and slows down with the run in slow motion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red cross on a segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segment lies nearly flat: the gap between its two nodes has reached about a segment length, so the drawing can no longer keep the segment&apos;s length, and the small-deflection model is far outside its range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnified deflections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At true size the nodes of a long chain are a pixel or two across and small swings move them by less than a pixel. Magnified (%1), the deflections are drawn that many times wider, the heights true; the readout then says so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <extracomment>The GNU GPL&apos;s notice. Where the Free Software Foundation lists an unofficial translation of it, follow its wording; the English text is the one that applies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <extracomment>The GNU GPL&apos;s notice, continued.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should have received a copy of the GNU General Public License along with this program. If not, see %1.</source>
        <extracomment>The GNU GPL&apos;s notice, ended; %1 is the licences&apos; web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A real-time simulator of a driven chain pendulum, for learning and teaching oscillations, normal modes, resonance and numerical integration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © %1 %2 developers. Licence: GPL-3.0-or-later.</source>
        <extracomment>%1 is the year, %2 the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs on Qt %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::AccuracyPage</name>
    <message>
        <source>Error of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the run shown is compared with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The largest distance of a node of the chain shown from its true place, in m (left axis) and relative to the chain&apos;s largest deflection so far (right axis), against run time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run&apos;s error at the latest state compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error against the step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run time at whose end each step&apos;s error is taken, in s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute</source>
        <extracomment>The button that starts computing the error at every step (a verb)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrate the set-up chain from its start with Euler and RK4 in Float and Double at every step from 2⁻⁶ to 2⁻¹⁶ s, on every core at the lowest priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops computing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop computing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrations ended of those to compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the table below holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error at the end of the run time against the step, on log-log axes, for Euler and RK4 in Float and Double; the ring marks the current choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convergence chart&apos;s key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The markers and lines of the chart above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the slopes mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to read the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set-up chain cannot be computed: its numbers are out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Computing %n integrations, each over %1 s of run time…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 integrations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error at the end of %1 s of run time, for every step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The error at the end of %1 s of run time, for every step; %n diverged (the grey diamonds along the top).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The exact motion does not cover this chain: nothing to compare with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with the exact motion: with density 0 the drag is linear, and the chain&apos;s motion from the run&apos;s start has a closed form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exact solution exists for the quadratic drag (density above 0): the run is compared with a reference integration of the same run by RK4 in Double at a step of %1 s, computed alongside on another thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The reference has reached %1 s of run time; %n states wait for it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>On log-log axes an error that falls as the step to the power p is a straight line of slope p: Euler&apos;s error follows the guide of slope 1 (half the step, half the error), RK4&apos;s the guide of slope 4 (half the step, a sixteenth of the error). Float stops improving where its rounding takes over: every step rounds the state to about 7 digits, and more, smaller steps add up more of that rounding, so its error levels off and then grows while Double&apos;s goes on falling. Grey diamonds along the top are steps at which Euler diverges: beyond its stability limit the fastest modes grow at every step. The red ring marks the current method, precision and step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With density above 0 the errors are taken against RK4 in Double at a step of 2⁻¹⁸ s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Compute for the error at the end of the run time at every step.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::AccuracyText</name>
    <message>
        <source>%1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: no run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: no exact motion for this chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: waiting for the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 m, %2 of the largest deflection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the reference is on its way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error against the reference %1 m, %2 of the largest deflection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::AnalysisDock</name>
    <message>
        <source>Analysis</source>
        <extracomment>The analysis view&apos;s title, while no run has an error to show</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chain&apos;s normal modes, lowest first, with their angular frequencies in rad/s; the chosen one is the mode to excite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excite mode</source>
        <extracomment>The button&apos;s name for accessibility tools; it reads &quot;Excite mode 3&quot; on screen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the chain to the chosen mode&apos;s shape; Start then shows that mode alone (while stopped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run whose energies are shown, and the run time of its latest state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetic, potential and total energy, the driver&apos;s work, the drag losses and the balance (total − driver work + losses) against run time, in J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in J</source>
        <extracomment>%1 is an energy&apos;s name, as &quot;Kinetic&quot; or &quot;Driver work&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;&amp;#9632;&lt;/span&gt; %2:</source>
        <extracomment>A key beside an energy&apos;s value: %1 the colour of its line, %2 its name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy per mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy of each normal mode, seen from the anchor, lowest mode left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes and energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response</source>
        <extracomment>The page of the chain&apos;s frequency response</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excite mode %1</source>
        <extracomment>The button that sets the chain to the shape of normal mode number %1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode %1: %2 rad/s</source>
        <extracomment>An entry of the list of normal modes: %1 its number, %2 its angular frequency</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis — error %1 m</source>
        <extracomment>The analysis view&apos;s title: %1 the run&apos;s latest error</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::AnalysisText</name>
    <message>
        <source>This run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run, %1 s</source>
        <extracomment>Whose energies are shown: %1 the run time of the latest, in s</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last run, %1 s</source>
        <extracomment>Whose energies are shown once stopped: %1 the run time of the latest, in s</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::Canvas</name>
    <message>
        <source>Chain pendulum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chain hanging from its driven anchor, with the run time as a striped bar along the top edge and the run&apos;s state, time and real-time factor in the top-left corner. While stopped, drag a node with the mouse to set the starting shape. Ctrl+C copies the picture, Ctrl+Shift+C the last run&apos;s node deflections as CSV text. Home straightens the chain; Ctrl+Plus and Ctrl+Minus magnify the drawn deflections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While stopped, drag a node with the left mouse button to set the starting shape.
Ctrl+C: copy the picture.
Ctrl+Shift+C: copy the run (time and every node&apos;s deflection, the last ten minutes) as CSV text.
Home: straighten the chain. Ctrl++ and Ctrl+-: magnify the deflections as drawn.
F1: help, with every key and what the picture shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The slider that scrubs through the last run&apos;s record.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last run&apos;s recorded time: drag to see the chain then (keys , and .)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::CanvasMenu</name>
    <message>
        <source>Straighten the chain</source>
        <extracomment>Every node&apos;s deflection back to zero, the chain hanging straight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnify the deflections</source>
        <extracomment>Draw the nodes&apos; sideways deflections larger than they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce the magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflections at true size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the set-up as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step one frame</source>
        <extracomment>Move a paused run on by one frame of run time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::ConvergenceChart</name>
    <message>
        <source>Step (s)</source>
        <extracomment>The axis of the integration step, in s</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error at the end (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euler, Float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euler, Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK4, Float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK4, Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diverged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::EnergyChart</name>
    <message>
        <source>Kinetic</source>
        <extracomment>The kinetic energy of the chain</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potential</source>
        <extracomment>The potential energy of the chain</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The total energy of the chain, kinetic and potential</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver work</source>
        <extracomment>The energy that the driver has put into the chain</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear drag loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratic drag loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>Total energy less the driver&apos;s work plus the losses: zero while the run is accurate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (J)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::ErrorChart</name>
    <message>
        <source>Run time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest node error (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error (m)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::InputDescriptions</name>
    <message>
        <source>Segment count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment count: the number of segments in the chain; resonance presets are offered up to 9 segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment length in m: the distance between neighbouring nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node mass in kg: the mass of each node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node radius in m: the size of each node, which sets its drag in the fluid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular frequency preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angluar frequency</source>
        <extracomment>The label of the driver&apos;s angular frequency, over its presets and its value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular frequency preset: Custom, or a resonance of the chain for the current segment count and length, which sets the angular frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular frequency in rad/s: how fast the driver shakes the anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude in m: how far the driver moves the anchor to either side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viscosity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viscosity in Pa·s: the fluid&apos;s dynamic viscosity, a drag in proportion to speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density in kg/m³: the fluid&apos;s density, a drag in proportion to speed squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrator</source>
        <extracomment>The integration method, Euler or RK4.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrator: Euler (first order) or RK4 (classical fourth-order Runge-Kutta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <extracomment>The floating-point precision of the integration, Float or Double.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision: the integration&apos;s arithmetic, Float (single) or Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integration step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The label of the integration step 2^-k s, not a step of the run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integration step 2^-k s, set by k from 6 (15.625 ms) to 16 (about 0.0153 ms): smaller steps are more accurate and cost more computing time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::Interface</name>
    <message>
        <source>Integration step 2^-%1 s = %2 ms</source>
        <extracomment>The step&apos;s tooltip: %1 the exponent k, %2 the step in milliseconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a run, or resumes a paused one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button that ends the run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that holds the run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The button that shows and hides the analysis view.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendulum properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluid properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrator properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The first entry of the angular frequency&apos;s presets: a frequency of the user&apos;s own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euler</source>
        <extracomment>The explicit Euler method, by its name; usually kept as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK4</source>
        <extracomment>The classical fourth-order Runge-Kutta method, by its usual short name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float</source>
        <extracomment>The floating-point precision: single precision (32 bits), as C&apos;s float.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <extracomment>The floating-point precision: double precision (64 bits), as C&apos;s double.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the simulation, or resume it after Pause (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the simulation and return the chain to its set-up configuration (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Esc.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the simulation; Start resumes it (%1)</source>
        <extracomment>%1: the key that does the same, e.g. Space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the analysis: the chain&apos;s normal modes, where its energy goes and its response to the driver (%1)</source>
        <extracomment>%1: the key that does the same, e.g. F2.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance %1</source>
        <extracomment>Entry k of the angular frequency&apos;s presets: the chain&apos;s k-th resonance.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::ModeBars</name>
    <message>
        <source>No run</source>
        <extracomment>In place of the bars of the energy per mode, before any run</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest: %1</source>
        <extracomment>Above the bars: %1 the largest mode&apos;s energy, as &quot;1.0854 J&quot;</extracomment>
        <translation type="unfinished"></translation>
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
        <translation>Excitador, última simulación</translation>
    </message>
    <message>
        <source>Node %1, last run</source>
        <extracomment>A legend entry: the deflection of node number %1 in the run that has stopped</extracomment>
        <translation>Nodo %1, última simulación</translation>
    </message>
    <message>
        <source>Run time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>A legend entry: the driver&apos;s (the anchor&apos;s) deflection</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>A legend entry: the picked node&apos;s deflection, before its number is known</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node %1</source>
        <extracomment>A legend entry naming the chain&apos;s node number %1, counted from the top</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m, phase %5° against the driver.</source>
        <extracomment>%1 the node&apos;s name as the legend names it, as &quot;Node 3&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m, not yet swinging with the driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: period %2 s (ω %3 rad/s), amplitude %4 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver: period %1 s (ω %2 rad/s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact, linear, at %1 rad/s (period %2 s): amplitude %3 m, phase %4°.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::MotionMeasure</name>
    <message>
        <source>Not enough motion to measure: the node is at rest.</source>
        <translation>No hay movimiento suficiente para medir: el nodo está en reposo.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the node in the last %1 s.</source>
        <extracomment>Shown on the motion plot; %1 is the plot&apos;s span in seconds.</extracomment>
        <translation>No hay movimiento suficiente para medir: menos de un periodo completo del nodo en los últimos %1 s.</translation>
    </message>
    <message>
        <source>The node swings too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>El nodo oscila demasiado rápido para medirlo con las muestras de la gráfica; ralentice la simulación.</translation>
    </message>
    <message>
        <source>Nothing to measure: the node&apos;s deflection is no longer a finite number.</source>
        <translation>Nada que medir: la elongación del nodo ya no es un número finito.</translation>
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
        <translation>Nada que medir: la elongación del excitador ya no es un número finito.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <extracomment>The axis of the phase against the driver, in degrees</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom node</source>
        <extracomment>A legend entry: the response of the chain&apos;s lowest node</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>A legend entry: the response of the node picked on the page, before its number is known</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A legend entry: the picked node&apos;s phase against the driver</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>A legend entry: the amplitudes measured by integrating the equations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node %1</source>
        <extracomment>A legend entry naming the chain&apos;s node number %1, counted from the top</extracomment>
        <translation type="unfinished"></translation>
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
        <translation>Estabilizadas: %1, interrumpidas: %2, bajo la resolución: %3.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node</source>
        <extracomment>The input of the node, counted from the top, whose response and motion are drawn</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The node whose response and motion are drawn beside the bottom node&apos;s, counted from the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A check box: draw the node&apos;s phase against the driver</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the node&apos;s phase against the driver, in degrees (right axis): 0 in phase, −90 a quarter period behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>The button that starts measuring the response (a verb)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrate the chain&apos;s equations, both drags included, with the panel&apos;s integrator, precision and step, at frequencies denser near the modes, each from rest until it settles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops the measurement</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequencies measured of those to measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady-state amplitude against the driving frequency; dashed lines mark the normal modes, the red line the driver. Click or drag while stopped to set the driver&apos;s frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver&apos;s deflection and the node&apos;s over the last 10 s of run time: in phase below a resonance, a quarter period behind at it, opposite above it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen node&apos;s period, angular frequency, amplitude and phase against the driver over its last whole periods, and the driver&apos;s, beside the exact linear response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <extracomment>The button that halves the run&apos;s speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halve the run&apos;s speed, down to 1/8× (key [)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>The button that doubles the run&apos;s speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double the run&apos;s speed, up to 8× (key ])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The button that advances a paused run by one frame (not the integration step)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance the paused run by one frame of run time (key .)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run&apos;s speed: run seconds per second of the clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real time</source>
        <extracomment>The run&apos;s speed: one run second per second of the clock</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact for the linear model: the linear drag (viscosity) is included, the quadratic drag (density) is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver stands still (amplitude 0): set its amplitude to see the response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without viscosity the amplitude grows without bound at a resonance: the peaks are cut off at the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peaks above a thousand times the driver&apos;s amplitude are cut off at the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With density the measured peaks fall below the curve: the quadratic drag, growing with the square of the speed, damps the large swings at a resonance most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver stands still: set its amplitude above 0 to measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without viscosity or density the chain cannot reach a steady state: its amplitude grows without bound at a resonance. Set a viscosity or a density to measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Measuring %n frequencies, each from the chain&apos;s linear steady state until it settles…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %n frequencies.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured %n frequencies.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not settle within %1 s of simulated time.</source>
        <extracomment>%n how many of the measured frequencies, %1 the time cap in seconds</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n diverged: choose RK4 or a smaller step.</source>
        <extracomment>%n how many of the measured frequencies</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::RunNotices</name>
    <message>
        <source>Double-precision time limit reached at %1 s: the simulated time can no longer advance with this step. Press Stop, choose a coarser step, then Start.</source>
        <extracomment>Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-precision time limit reached at %1 s: the simulated time can no longer advance with this step. Press Stop, choose &quot;Double&quot; precision or a coarser step, then Start.</source>
        <extracomment>&quot;Double&quot; is the panel&apos;s precision choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the numbers grew without bound. Press Stop, choose a smaller step, then Start.</source>
        <extracomment>Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the numbers grew without bound. Press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>&quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 s the chain swung out to %2 times its length, far beyond the small swings its equations describe. Press Stop, choose a smaller step or some viscosity, then Start.</source>
        <extracomment>%2 is a whole number. Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method diverged at %1 s: the chain swung out to %2 times its length, far beyond the small swings its equations describe. Press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>%2 is a whole number. &quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. &quot;RK4&quot; is the panel&apos;s integrator choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation type="unfinished">Impreciso desde %1 s: la energía de la cadena ya no concuerda con el trabajo del excitador y las pérdidas por rozamiento (una desviación de más del %2&#xa0;% de la mayor energía de la simulación), así que el movimiento mostrado es el error del método, no el de la cadena. Para el movimiento real pulse «Stop», elija «RK4» o un paso menor y luego «Start».</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;Double&quot; precision or a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. &quot;Double&quot; is the panel&apos;s precision choice, Stop and Start its buttons: use their words as the translated panel shows them.</extracomment>
        <translation type="unfinished">Impreciso desde %1 s: la energía de la cadena ya no concuerda con el trabajo del excitador y las pérdidas por rozamiento (una desviación de más del %2&#xa0;% de la mayor energía de la simulación), así que el movimiento mostrado es el error del método, no el de la cadena. Para el movimiento real pulse «Stop», elija la precisión «Double» o un paso menor y luego «Start».</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose a smaller step, then Start.</source>
        <extracomment>%2 is a whole percentage. Stop and Start are the panel&apos;s buttons: use their labels as the translated panel shows them.</extracomment>
        <translation type="unfinished">Impreciso desde %1 s: la energía de la cadena ya no concuerda con el trabajo del excitador y las pérdidas por rozamiento (una desviación de más del %2&#xa0;% de la mayor energía de la simulación), así que el movimiento mostrado es el error del método, no el de la cadena. Para el movimiento real pulse «Stop», elija un paso menor y luego «Start».</translation>
    </message>
    <message>
        <source>Slow motion: this computer cannot integrate the chain in real time, so the run shows %1% of real time. Fewer segments or a coarser step run faster.</source>
        <extracomment>%1 is a whole percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow motion: this computer cannot integrate the chain at %1, so the run shows %2% of that speed. Fewer segments, a coarser step or a lower speed run faster.</source>
        <extracomment>%1 is the chosen speed as the status line shows it, e.g. &quot;2× speed&quot; or &quot;1/4× speed&quot;; %2 a whole percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing moves: the chain hangs straight and the driver stands still. Drag a node with the mouse while stopped, excite a mode in the analysis view (F2) or set the driver&apos;s amplitude, then Start.</source>
        <extracomment>F2 is the key that opens the analysis view; Start is the panel&apos;s button: use its label as the translated panel shows it.</extracomment>
        <translation type="unfinished">Nada se mueve: la cadena cuelga recta y el excitador está quieto. Con la simulación detenida, arrastre un nodo con el ratón, excite un modo normal en la vista de análisis (F2) o ajuste la amplitud del excitador y luego pulse «Start».</translation>
    </message>
    <message>
        <source>%1× speed</source>
        <extracomment>The chosen time scale in the status line: the run goes %1 times as fast as real time (%1 is 2, 4 or 8).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/%1× speed</source>
        <extracomment>The chosen time scale in the status line: the run goes at 1/%1 of real time (%1 is 2, 4 or 8).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::SetupExchange</name>
    <message>
        <source>Paste a set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set-up was not pasted; nothing has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A set-up can be pasted only while no run is active: stop the run first.</source>
        <translation type="unfinished"></translation>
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
        <translation>La línea %1 no nombra ninguna entrada de una configuración: «%2».</translation>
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
        <translation type="unfinished">«%1» no tiene valor.</translation>
    </message>
    <message>
        <source>“%1” takes no unit; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 what the text gives after the number.</extracomment>
        <translation type="unfinished">«%1» no lleva unidad; el texto da «%2».</translation>
    </message>
    <message>
        <source>“%1” is in %2; the text gives “%3”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 its unit symbol (m, kg, rad/s, Pa·s, kg/m³, s); %3 what the text gives after the number.</extracomment>
        <translation type="unfinished">«%1» se expresa en %2; el texto da «%3».</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3; the text gives %4.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2 to %4 are numbers.</extracomment>
        <translation type="unfinished">«%1» debe estar entre %2 y %3; el texto da %4.</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3 %4; the text gives %5.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; %2, %3 and %5 are numbers, %4 the unit symbol (m, kg, rad/s, Pa·s, kg/m³).</extracomment>
        <translation type="unfinished">«%1» debe estar entre %2 y %3 %4; el texto da %5.</translation>
    </message>
    <message>
        <source>“%1” must be a finite number; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation type="unfinished">«%1» debe ser un número finito; el texto da «%2».</translation>
    </message>
    <message>
        <source>“%1” must be a whole number from %2 to %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation type="unfinished">«%1» debe ser un número entero de %2 a %3; el texto da «%4».</translation>
    </message>
    <message>
        <source>“%1” must be 2^-k s with k a whole number from %2 to %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English; &quot;2^-k s&quot; is how the text writes a step, k a whole number, s seconds.</extracomment>
        <translation type="unfinished">«%1» debe ser 2^-k s, con k un número entero de %2 a %3; el texto da «%4».</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3; the text gives “%4”.</source>
        <extracomment>%1 is a field name of the set-up text, %2 and %3 the two values it accepts (Euler or RK4, Float or Double): all stay English, as the text holds them.</extracomment>
        <translation type="unfinished">«%1» debe ser %2 o %3; el texto da «%4».</translation>
    </message>
    <message>
        <source>“%1” must give as many values as there are segments, %2, from the top node down (the anchor&apos;s is always 0); the text gives %3.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation type="unfinished">«%1» debe dar tantos valores como segmentos hay, %2, desde el nodo superior hacia abajo (el del punto de suspensión es siempre 0); el texto da %3.</translation>
    </message>
    <message>
        <source>Deflections are in m; the text gives “%1” for node %2.</source>
        <extracomment>m is the unit symbol metre, as the text writes it.</extracomment>
        <translation type="unfinished">Las elongaciones se expresan en m; el texto da «%1» para el nodo %2.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a finite number; the text gives “%2”.</source>
        <translation type="unfinished">La elongación del nodo %1 debe ser un número finito; el texto da «%2».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a number; the text gives “%2”.</source>
        <translation type="unfinished">La elongación del nodo %1 debe ser un número; el texto da «%2».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be from %2 to %3 m (the segment count times the longest segment length to either side); the text gives %4.</source>
        <translation type="unfinished">La elongación del nodo %1 debe estar entre %2 y %3 m (el número de segmentos por la mayor longitud de segmento, a cada lado); el texto da %4.</translation>
    </message>
    <message>
        <source>“%1” must be a number; the text gives “%2”.</source>
        <extracomment>%1 is a field name of the set-up text, which stays English.</extracomment>
        <translation type="unfinished">«%1» debe ser un número; el texto da «%2».</translation>
    </message>
    <message>
        <source>The text is longer than any set-up can be (at most %1 bytes).</source>
        <translation type="unfinished">El texto es más largo de lo que puede ser una configuración (como mucho %1 bytes).</translation>
    </message>
    <message>
        <source>The text holds a NUL character on line %1: it is binary data, not a set-up.</source>
        <translation type="unfinished">El texto contiene un carácter NUL en la línea %1: son datos binarios, no una configuración.</translation>
    </message>
    <message>
        <source>The text holds the control character U+%1 on line %2, which no set-up holds.</source>
        <extracomment>%1 is the character&apos;s code in hexadecimal, %2 a line number.</extracomment>
        <translation type="unfinished">El texto contiene en la línea %2 el carácter de control U+%1, que ninguna configuración contiene.</translation>
    </message>
</context>
<context>
    <name>zv::StatusReadout</name>
    <message>
        <source>Replay</source>
        <extracomment>The readout&apos;s state line: the last run&apos;s record is being shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frozen</source>
        <extracomment>The readout&apos;s state line: the run reached its time limit or diverged and can no longer move.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>The readout&apos;s state line: the run goes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The readout&apos;s state line: the run is held.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The readout&apos;s state line: no run is active.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The run time; %1 the seconds as &quot;12.34&quot;, s the unit symbol.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deflections ×%1</source>
        <extracomment>The deflections are drawn %1 times their true size.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1: help</source>
        <extracomment>The key F1 opens the help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>The real-time factor: %1 simulated seconds per wall-clock second, as &quot;1.00&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::TimeMarker</name>
    <message>
        <source>Replay</source>
        <extracomment>A chart&apos;s legend entry: the line at the instant a replay of the last run shows</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
