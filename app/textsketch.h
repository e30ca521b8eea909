// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

class QRawFont;

namespace textfit {

// The height that this many lines take in this font, placed as QPainter places them.
qreal heightOfLines(const QRawFont &font, int lines);

// Texts cut into words where a label may wrap them (after blanks, and after a hyphen between
// letters) and wrapped with the font's advances alone. Kerning and ligatures aside, that is how a
// label wraps them: a sketch, cheap enough to judge every text at every size, and trusted only
// where a line that much wider or narrower would not change its verdict.
class Sketch
{
public:
    // How much wider or narrower than the laid-out line the same words may be in the sketch, in
    // parts of the box's width. In the faces measured (DejaVu, Liberation, Noto, Cantarell, Open
    // Sans, URW's) laid-out lines came out up to 3 % narrower than their sketch, and up to 0.7 %
    // wider.
    static constexpr qreal kWiderThanLaidOut = 0.05;
    static constexpr qreal kNarrowerThanLaidOut = 0.015;

    enum class Verdict { Fits, Overflows, Unsure };
    struct Judgement {
        Verdict verdict = Verdict::Unsure;
        int lines = 0; // the fewest lines the text may take
        QSize extent;  // the smallest box it may take
    };

    explicit Sketch(const QList<QStringView> &texts);

    QStringView text(qsizetype index) const { return m_texts[index]; }
    // Each text, in order, wrapped at this font's size in a box this large.
    QList<Judgement> judged(const QRawFont &font, QSize box) const;

private:
    // Words, paragraphs and texts follow each other: each ends where the next begins.
    struct Word {
        qint32 endLetter = 0;
        qint32 blanksBefore = 0;
    };
    struct Wrapped {
        int lines = 0;
        qreal widest = 0;
    };
    // The words measured at one size.
    struct Sized {
        std::vector<qreal> widths;
        std::vector<qreal> overhangs; // of each word's last letter
        qreal blank = 0;
    };

    qint16 letterOf(QChar c);
    Wrapped wrapped(qsizetype text, const Sized &sized, qreal width) const;

    QList<QStringView> m_texts;
    QString m_alphabet;                 // every letter the texts use, once
    std::array<qint16, 256> m_latin1{}; // index in m_alphabet + 1 of the first 256 characters
    std::vector<qint16> m_letters;      // every text's letters, as indexes in m_alphabet
    std::vector<Word> m_words;
    std::vector<qint32> m_paragraphEnds; // the word after each paragraph's last
    std::vector<qint32> m_textEnds;      // the paragraph after each text's last
};

} // namespace textfit
