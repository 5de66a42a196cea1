// The four suit signs as vector paths, so they look the same on every screen and font setup.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

constexpr int kSpades = 1;
constexpr int kClubs = 2;
constexpr int kHearts = 3;
constexpr int kDiamonds = 4;

// Pure black or pure red: the King flash mask keys on exactly these colours.
QColor SuitColour(int suit);

// The ink of a suit: SuitColour, or with four colours spades black, hearts red, diamonds blue
// and clubs green. Each is one exact colour the King flash mask can key on.
QColor SuitInk(int suit, bool fourColours);

// The sign of a suit, one unit high and centred on the origin.
QPainterPath SuitSign(int suit);

// Fills the sign `height` high around `centre`, turned upside down for the lower half of a card.
void DrawSuitSign(QPainter& p, int suit, QPointF centre, qreal height, const QColor& colour,
                  bool upsideDown = false);
