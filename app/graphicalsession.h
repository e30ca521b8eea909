// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt ends a program whose window system will not start with a core dump. While a
// GraphicalSessionCheck lives, Qt's messages are held back; should Qt give up, the player reads
// one line in Portuguese, saying either that the game needs a graphical session or that its
// graphical library could not start, then Qt's own messages as Qt would have printed them (with
// no session, all but Qt's last word, whose advice does not fit), and the program ends with
// status 1. Once the application has its window system, passed() lets the
// held messages through.
class GraphicalSessionCheck
{
public:
    // argc and argv as QApplication gets them: a -platform there is the one Qt tries.
    GraphicalSessionCheck(int argc, char **argv);
    ~GraphicalSessionCheck();
    GraphicalSessionCheck(const GraphicalSessionCheck &) = delete;
    GraphicalSessionCheck &operator=(const GraphicalSessionCheck &) = delete;

    void passed();
};
