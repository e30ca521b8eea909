// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into KWin by check-wayland.sh: prints what KWin's frame offers for the game's window.
var windows = workspace.clientList();
for (var i = 0; i < windows.length; i++) {
    var w = windows[i];
    if (w.resourceClass.indexOf("vadelume") < 0)
        continue;
    print("vadelume-window: maximizable=" + w.maximizable + " resizeable=" + w.resizeable +
          " minimizable=" + w.minimizable + " closeable=" + w.closeable + " border=" +
          !w.noBorder + " frame=" + w.width + "x" + w.height);
}
