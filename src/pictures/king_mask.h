// The two-colour picture a Pyramid 13 King flashes as.
#pragma once

#include <QColor>
#include <QImage>

// Every pixel of the suit's exact ink becomes white, every other card pixel black; pixels
// outside the card's rounded corners stay transparent.
QImage KingMaskOf(const QImage& face, const QColor& ink);
