"""Blender's view of three exported surface meshes, for the guide: the box,
sphere and cylinder of the shape library as glb files, imported by
Blender's glTF importer with their own normals and colours, set side by
side and rendered with Cycles.

    blender -b --factory-startup --python render_exported_meshes.py -- OUT.png BOX.glb BALL.glb TUBE.glb
"""
import sys

import numpy

if not hasattr(numpy, 'bool'):  # Debian's Blender 3.4 importer still names it
    numpy.bool = bool
import bpy

args = sys.argv[sys.argv.index('--') + 1:]
out, files = args[0], args[1:]
bpy.ops.wm.read_homefile(use_empty=True)
scene = bpy.context.scene
scene.render.engine = 'CYCLES'
scene.cycles.samples = 128
scene.cycles.use_denoising = False
scene.render.resolution_x = 480
scene.render.resolution_y = 200
scene.render.resolution_percentage = 100
scene.render.image_settings.file_format = 'PNG'
world = bpy.data.worlds.new("world")
world.color = (0.12, 0.12, 0.11)
scene.world = world

# The pale layer colours of an import, a shade darker, so that the shading shows.
for k, path in enumerate(files):
    bpy.ops.import_scene.gltf(filepath=path)
    for obj in bpy.context.selected_objects:
        obj.location.x += (k - 1) * 26.0  # the files put every shape at the origin
        for material in getattr(obj.data, 'materials', []):
            node = material.node_tree.nodes.get('Principled BSDF') if material.use_nodes else None
            if node:
                colour = node.inputs['Base Color'].default_value
                node.inputs['Base Color'].default_value = (colour[0] * 0.55, colour[1] * 0.6, colour[2] * 0.75, 1)

bpy.ops.mesh.primitive_plane_add(size=400, location=(0, 0, -10.02))
floor = bpy.context.active_object
floor_paint = bpy.data.materials.new("floor")
floor_paint.diffuse_color = (0.7, 0.7, 0.62, 1.0)
floor.data.materials.append(floor_paint)

camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
scene.collection.objects.link(camera)
camera.location = (0, -118, 58)
camera.rotation_euler = (-camera.location).normalized().to_track_quat('-Z', 'Y').to_euler()
camera.data.lens = 45
scene.camera = camera
sun = bpy.data.objects.new("sun", bpy.data.lights.new("sun", 'SUN'))
sun.data.energy = 4.0
sun.rotation_euler = (0.95, 0.0, -0.75)
scene.collection.objects.link(sun)

scene.render.filepath = out
bpy.ops.render.render(write_still=True)
