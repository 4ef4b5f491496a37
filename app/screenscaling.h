#pragma once

// Called before the application object exists. On a scaled screen (125 %,
// 150 %, ...) the window, its fonts and its pictures then grow together by
// the screen's own factor; with Qt's default of rounding the factor to a
// whole number, a 125 % screen keeps the window at 100 % while its fonts
// grow, and the texts no longer fit.
void enableScreenScaling();
