// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// What the game promises about each figure, written down apart from the catalogue itself.
struct ExpectedFigure {
    // One digit per line of the figure, first line first: '1' for a single dot, '2' for two.
    std::string_view key;
    // Includes the "Figura: " prefix, which the Readme tests put before the bare name when they
    // compare.
    std::string_view caption;
    std::size_t readingLength; // in characters
    // Matched as a prefix of the reading, so it may stop anywhere, even in the middle of a
    // sentence.
    std::string_view opening;
    std::string_view traditionalName; // the Latin name the Readmes give beside the game's
};

// Rows stand in catalogue order, because CatalogueEntry compares the two arrays index by index;
// moving a row here alone breaks that test. The answer and Readme tests search or walk by key
// instead and don't depend on the order. Texts are compared byte for byte, spelling and accents
// included, so a change of wording in the catalogue's captions or openings has to be repeated
// here, and a changed reading may need a new length too.
inline constexpr std::array<ExpectedFigure, 16> kExpectedFigures{{
    {"1111", "Figura: Caminho", 427, "Calma, não espere resolver tudo agora", "Via"},
    {"2111", "Figura: Ascenção", 451, "A previsão é de tempo bom na sua vida amorosa.",
     "Caput Draconis"},
    {"1211", "Figura: Doçura", 462, "Você anda muito atraente e feminina.", "Puella"},
    {"2211", "Figura: Felicidade", 454, "Você tirou a sorte grande", "Fortuna Major"},
    {"2222", "Figura: Povo", 475, "Situação movimentada e bastante confusa.", "Populus"},
    {"1112", "Figura: Queda", 462, "As coisas não estão bem", "Cauda Draconis"},
    {"1121", "Figura: Força", 464, "O momento é de luta", "Puer"},
    {"1122", "Figura: Aventura", 460, "Pode ficar feliz que sua resposta é positica.",
     "Fortuna Minor"},
    {"2212", "Figura: Branco", 460, "Essa figura correesponde às relações puras", "Albus"},
    {"1222", "Figura: Alegria", 466, "Não pense nas coisas ruins que passaram.", "Laetitia"},
    {"2121", "Figura: Fortuna", 450, "Os seus progressos são rápidos", "Acquisitio"},
    {"2112", "Figura: Encontro", 453, "A solidão está longe de você.", "Conjunctio"},
    {"2122", "Figura: Vermelho", 472, "O sentimentos que você vem contendo", "Rubeus"},
    {"2221", "Figura: Tristeza", 485,
     "Não. Você anda melancólica e a atmosfera à sua volta está pesada.", "Tristitia"},
    {"1212", "Figura: Perda", 464, "É difícil encarar isso", "Amissio"},
    {"1221", "Figura: Solidão", 454, "O momento não está propício", "Carcer"},
}};
