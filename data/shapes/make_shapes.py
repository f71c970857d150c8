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


def sphere():
    """Radius 1: eight meridians from pole to pole crossing three rings."""
    n = 8
    w = circle_weight(n)
    c = Cage()
    south = c.point(0, -1, 0)
    rings = [ring(c, n, math.cos(lat), math.sin(lat)) for lat in (-math.pi / 4, 0, math.pi / 4)]
    north = c.point(0, 1, 0)
    for r in rings:
        c.curve(r, closed=True, weight=w)
    for i in range(n):
        c.curve([south] + [r[i] for r in rings] + [north], weight=w)
    return c


def cylinder():
    """Radius 1 from y = -1 to 1, with flat caps and sharp rims."""
    n = 8
    c = Cage()
    top_centre = c.point(0, 1, 0)
    top = ring(c, n, 1, 1)
    bottom = ring(c, n, 1, -1)
    bottom_centre = c.point(0, -1, 0)
    c.curve(top, closed=True, weight=circle_weight(n))
    c.curve(bottom, closed=True, weight=circle_weight(n))
    for i in range(n):
        c.curve([top_centre, top[i], bottom[i], bottom_centre], peaks=(1, 2))
    return c


def cone():
    """Apex at y = 1 over a base of radius 1 at y = -1, with a flat bottom.

    The bottom has an inner ring: with the rim joined straight to a centre
    point, every two profiles would close a loop of four pieces (apex, rim,
    centre, rim) and give a stray surface across the cone.
    """
    n = 8
    c = Cage()
    apex = c.point(0, 1, 0)
    rim = ring(c, n, 1, -1)
    inner = ring(c, n, 0.5, -1)
    centre = c.point(0, -1, 0)
    c.curve(rim, closed=True, weight=circle_weight(n))
    c.curve(inner, closed=True, weight=circle_weight(n))
    for i in range(n):
        c.curve([apex, rim[i], inner[i], centre], peaks=(1,))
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
