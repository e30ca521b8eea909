// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into KWin by check-wayland.sh: closes the game's window as KWin's close box does.
var windows = workspace.clientList();
for (var i = 0; i < windows.length; i++) {
    if (windows[i].resourceClass.indexOf("vadelume") >= 0)
        windows[i].closeWindow();
}
