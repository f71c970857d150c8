#!/usr/bin/env python3
"""Turns a Wavefront OBJ with vertex normals (as assimp exports it) into a
POV-Ray mesh2 with those normals, coloured with the Kd of its first
material, for the guide's picture of an exported model.

    obj_to_pov.py MESH.obj NAME > MESH.inc   (declares NAME)
"""
import os
import sys


def main():
    path, name = sys.argv[1], sys.argv[2]
    positions, normals, faces = [], [], []
    colour = (0.7, 0.7, 0.7)
    library = None
    for line in open(path, encoding="utf-8", errors="replace"):
        part = line.split()
        if not part:
            continue
        if part[0] == "v":
            positions.append(part[1:4])
        elif part[0] == "vn":
            normals.append(part[1:4])
        elif part[0] == "f":
            corners = [c.split("/") for c in part[1:]]
            for k in range(1, len(corners) - 1):
                faces.append((corners[0], corners[k], corners[k + 1]))
        elif part[0] == "mtllib":
            library = os.path.join(os.path.dirname(path), " ".join(part[1:]))
    if library and os.path.exists(library):
        for line in open(library, encoding="utf-8", errors="replace"):
            part = line.split()
            if part and part[0] == "Kd":
                colour = tuple(float(x) for x in part[1:4])
                break
    # OBJ is right-handed, POV-Ray left-handed: z turned around, and the
    # triangles' order with it.
    vec = lambda v: f"<{v[0]},{v[1]},{-float(v[2])}>"
    out = [f"#declare {name} = mesh2 {{", f"vertex_vectors {{ {len(positions)},"]
    out.append(",\n".join(vec(v) for v in positions) + " }")
    out.append(f"normal_vectors {{ {len(normals)},")
    out.append(",\n".join(vec(n) for n in normals) + " }")
    out.append(f"face_indices {{ {len(faces)},")
    out.append(",\n".join(f"<{int(a[0]) - 1},{int(c[0]) - 1},{int(b[0]) - 1}>" for a, b, c in faces) + " }")
    out.append(f"normal_indices {{ {len(faces)},")
    out.append(",\n".join(f"<{int(a[2]) - 1},{int(c[2]) - 1},{int(b[2]) - 1}>" for a, b, c in faces) + " }")
    out.append(f"texture {{ pigment {{ rgb <{colour[0]},{colour[1]},{colour[2]}> }} finish {{ specular 0.3 }} }}")
    out.append("}")
    print("\n".join(out))


if __name__ == "__main__":
    main()
