#!/usr/bin/env python3
"""Writes the shape library of Model > Insert into data/Clip Shapes/.

Each shape is a cage of vertices joined by spline curves, saved as a
version-1 sPatch file (one object, no layers). Coordinates are given here
in the model's frame (x right, y up, z away from the viewer); the file
stores z negated.

Run it from anywhere: python3 data/shapes/make_shapes.py
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "Clip Shapes")


def circle_weight(n):
    """Knot weight that makes n smooth knots on a circle a near-perfect arc.

    A smooth knot's handle is weight * (distance to its neighbour) along the
    chord of its two neighbours; a Bezier arc of angle a needs handles of
    4/3 tan(a/4) times the radius.
    """
    a = 2 * math.pi / n
    return (4.0 / 3.0) * math.tan(a / 4) / (2 * math.sin(a / 2))


class Cage:
    def __init__(self):
        self.points = []   # (x, y, z) in model coordinates
        self.curves = []   # (closed, [(point, peak, weight), ...])

    def point(self, x, y, z):
        self.points.append((x, y, z))
        return len(self.points) - 1

    def curve(self, knots, closed=False, weight=0.3, peaks=()):
        self.curves.append((closed, [(p, 1 if i in peaks else 0, weight) for i, p in enumerate(knots)]))

    def text(self):
        links = [[] for _ in self.points]
        for c, (_, knots) in enumerate(self.curves):
            for k, (p, _, _) in enumerate(knots):
                links[p].append((c, k))
        out = ["sPatches\n", "version 1\n", "visibility FALSE\n", "num_points %d\n" % len(self.points)]
        for (x, y, z), point_links in zip(self.points, links):
            # Rounded first so that tiny negatives do not print as "-0.000000".
            out.append("\t%0.6f %0.6f %0.6f\n" % tuple(round(c, 6) + 0.0 for c in (x, y, -z)))
            out.append("\t\t0\n")
            out.append("\t\t%d\n" % len(point_links))
            out.extend("\t\t%d %d\n" % link for link in point_links)
        out.append("\n")
        out.append("num_curves %d\n" % len(self.curves))
        for closed, knots in self.curves:
            out.append("\t%d %d\n" % (len(knots), 1 if closed else 0))
            for p, peak, weight in knots:
                out.append("\t\t%d %d %0.6f\n" % (p, 0 if peak else 1, weight))
        out.append("end_patches")
        return "".join(out)


def ring(cage, n, radius, y):
    return [cage.point(radius * math.cos(2 * math.pi * i / n), y, radius * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def cube():
    """A box from -1 to 1: twelve straight edges, six flat faces."""
    c = Cage()
    v = {(x, y, z): c.point(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)}
    for a, b in [((-1, -1, -1), (1, -1, -1)), ((1, -1, -1), (1, -1, 1)), ((1, -1, 1), (-1, -1, 1)),
                 ((-1, -1, 1), (-1, -1, -1)), ((-1, 1, -1), (1, 1, -1)), ((1, 1, -1), (1, 1, 1)),
                 ((1, 1, 1), (-1, 1, 1)), ((-1, 1, 1), (-1, 1, -1)), ((-1, -1, -1), (-1, 1, -1)),
                 ((1, -1, -1), (1, 1, -1)), ((1, -1, 1), (1, 1, 1)), ((-1, -1, 1), (-1, 1, 1))]:
        c.curve([v[a], v[b]])
    return c


def sphere(lats=(-60, -30, 0, 30, 60), n=4):
    """Radius 1: two great circles through both poles crossing five rings.

    The poles lie inside the closed great circles, so their handles run
    level and the poles are round, not pointed. Four triangles meet at each
    pole: the handles of neighbouring meridians there are at right angles,
    which is what keeps the pole triangles free of creases along the
    meridians (with eight they bulge into petals).
    """
    lats = [math.radians(a) for a in lats]
    c = Cage()
    south = c.point(0, -1, 0)
    rings = [ring(c, n, math.cos(lat), math.sin(lat)) for lat in lats]
    north = c.point(0, 1, 0)
    per_circle = 2 * (len(lats) + 1)
    for i in range(n // 2):
        knots = [south] + [r[i] for r in rings] + [north] + [r[i + n // 2] for r in reversed(rings)]
        c.curve(knots, closed=True, weight=circle_weight(per_circle))
    for r in rings:
        c.curve(r, closed=True, weight=circle_weight(n))
    return c


def flat_cap(c, rim, y):
    """Quads filling a rim of 8 knots at height y, with no collapsed corner.

    A square of half-width 0.5 sits inside the rim, split into four by two
    lines through its centre; each of its eight boundary points is joined to
    the rim point straight outside it by the profile that carries on down
    the wall. Returns the boundary points, in rim order.
    """
    n = len(rim)
    assert n == 8
    centre = c.point(0, y, 0)
    square = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 0.5 / max(abs(math.cos(a)), abs(math.sin(a)))  # on the square's edge
        square.append(c.point(r * math.cos(a), y, r * math.sin(a)))
    # The square's outline, sharp at its corners (odd points), straight between.
    c.curve(square, closed=True, peaks=(1, 3, 5, 7))
    for i in range(2):
        c.curve([square[i * 2], centre, square[i * 2 + 4]])
    return square


def cylinder():
    """Radius 1 from y = -1 to 1, with flat caps and sharp rims.

    The caps are quads throughout: a fan of triangles round a centre point
    shows a dark star when rendered.
    """
    n = 8
    c = Cage()
    top = ring(c, n, 1, 1)
    bottom = ring(c, n, 1, -1)
    c.curve(top, closed=True, weight=circle_weight(n))
    c.curve(bottom, closed=True, weight=circle_weight(n))
    top_square = flat_cap(c, top, 1)
    bottom_square = flat_cap(c, bottom, -1)
    for i in range(n):
        c.curve([top_square[i], top[i], bottom[i], bottom_square[i]], peaks=(1, 2))
    return c


def cone(upper=0.9):
    """Apex at y = 1 over a base of radius 1 at y = -1, with a flat bottom.

    Triangles round a tip crease along the profiles, so a ring close under
    the apex keeps them to the very tip; below it the wall is straight
    quads. The rings come first so that those triangles collapse on the
    ring, where the cone is smooth, and the tip keeps a corner of its own.
    The bottom is the cylinder's flat cap.
    """
    n = 8
    c = Cage()
    apex = c.point(0, 1, 0)
    top_ring = ring(c, n, (1 - upper) / 2, upper)
    rim = ring(c, n, 1, -1)
    for r in (top_ring, rim):
        c.curve(r, closed=True, weight=circle_weight(n))
    square = flat_cap(c, rim, -1)
    for i in range(n):
        c.curve([apex, top_ring[i], rim[i], square[i]], peaks=(2,))
    return c


def circle(n):
    """A closed curve of n points, radius 1, in the ground plane (a profile)."""
    c = Cage()
    c.curve(ring(c, n, 1, 0), closed=True, weight=circle_weight(n))
    return c


def grid():
    """A flat 4 x 4 patch grid in the ground plane, from -2 to 2."""
    c = Cage()
    v = [[c.point(x, 0, z) for x in range(-2, 3)] for z in range(-2, 3)]
    for row in v:
        c.curve(row)
    for col in range(5):
        c.curve([v[row][col] for row in range(5)])
    return c


def square():
    """One flat patch from -1 to 1 in the ground plane: four edges head to tail."""
    c = Cage()
    corners = [c.point(x, 0, z) for x, z in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    for i in range(4):
        c.curve([corners[i], corners[(i + 1) % 4]])
    return c


SHAPES = {
    "cube": cube,
    "sphere": sphere,
    "cylinder": cylinder,
    "cone": cone,
    "circle (4 pts)": lambda: circle(4),
    "circle (8 pts)": lambda: circle(8),
    "grid": grid,
    "square": square,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, build in SHAPES.items():
        with open(os.path.join(OUT, name), "w", newline="\n", encoding="ascii") as f:
            f.write(build().text())
        print("wrote", os.path.join("Clip Shapes", name))


if __name__ == "__main__":
    main()
