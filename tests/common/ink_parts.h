// SPDX-License-Identifier: GPL-3.0-or-later
// The separate parts of a picture's ink as a person sees parts: pixels that touch, at a side or
// at a corner, belong together, so two parts have the ground between them all round.
#pragma once

#include <QRect>

#include <utility>
#include <vector>

// The bounds of each part of the pixels of the area for which inked(x, y) holds.
template <typename Inked> std::vector<QRect> inkParts(const QRect& area, Inked inked) {
    std::vector<bool> seen(std::size_t(area.width()) * std::size_t(area.height()), false);
    auto index = [&](int x, int y) {
        return std::size_t(y - area.top()) * std::size_t(area.width()) +
               std::size_t(x - area.left());
    };
    auto unseenInk = [&](int x, int y) {
        return area.contains(x, y) && inked(x, y) && !seen[index(x, y)];
    };
    std::vector<QRect> parts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!unseenInk(x, y)) {
                continue;
            }
            QRect box;
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[index(x, y)] = true;
            while (!open.empty()) {
                const auto [u, v] = open.back();
                open.pop_back();
                box |= QRect(u, v, 1, 1);
                for (int dv = -1; dv <= 1; ++dv) {
                    for (int du = -1; du <= 1; ++du) {
                        if (unseenInk(u + du, v + dv)) {
                            seen[index(u + du, v + dv)] = true;
                            open.emplace_back(u + du, v + dv);
                        }
                    }
                }
            }
            parts.push_back(box);
        }
    }
    return parts;
}
