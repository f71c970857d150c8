"""Renders in Blender (Cycles, direct light only) the box exported to glb
twice, with its creases split and with every point smooth, and Blender's
own cube of the same size, and prints how far each export's picture lies
from the cube's: "DIFF SHARP SMOOTH", mean absolute differences of the
pixels' channels (0 to 1).

    blender -b --factory-startup --python blender_box_render.py -- FOLDER SHARP.glb SMOOTH.glb
"""
import sys
import numpy
if not hasattr(numpy, 'bool'): numpy.bool = bool
import bpy

def setup():
    bpy.ops.wm.read_homefile(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = 'CYCLES'
    scene.cycles.samples = 16
    scene.cycles.max_bounces = 0
    scene.cycles.use_denoising = False
    scene.cycles.seed = 1
    scene.render.resolution_x = 96
    scene.render.resolution_y = 72
    scene.render.resolution_percentage = 100
    scene.render.image_settings.file_format = 'PNG'
    world = bpy.data.worlds.new("w")
    world.color = (0.05, 0.05, 0.05)
    scene.world = world
    cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
    scene.collection.objects.link(cam)
    cam.location = (45, -38, 32)
    direction = -cam.location.normalized()
    cam.rotation_euler = direction.to_track_quat('-Z', 'Y').to_euler()
    scene.camera = cam
    sun = bpy.data.objects.new("sun", bpy.data.lights.new("sun", 'SUN'))
    sun.data.energy = 3.0
    sun.data.angle = 0.0
    sun.rotation_euler = (0.6, 0.3, 0.9)
    scene.collection.objects.link(sun)
    return scene

def render(path):
    bpy.context.scene.render.filepath = path
    bpy.ops.render.render(write_still=True)
    image = bpy.data.images.load(path)
    return numpy.array(image.pixels[:])

def paint(obj):
    # One plain material for every render: only the shape and its normals differ.
    material = bpy.data.materials.new("paint")
    material.diffuse_color = (0.6, 0.6, 0.6, 1.0)
    obj.data.materials.clear()
    obj.data.materials.append(material)

def imported(path):
    setup()
    bpy.ops.import_scene.gltf(filepath=path)
    obj = [o for o in bpy.data.objects if o.type == 'MESH'][0]
    paint(obj)
    return obj

out = sys.argv[sys.argv.index('--') + 1]
sharp_path, smooth_path = sys.argv[sys.argv.index('--') + 2:]
obj = imported(sharp_path)
sharp = render(out + '/sharp.png')
obj = imported(smooth_path)
smooth = render(out + '/smooth.png')
setup()
bpy.ops.mesh.primitive_cube_add(size=20)
cube = bpy.context.active_object
paint(cube)
reference = render(out + '/reference.png')
print('DIFF %.5f %.5f' % (numpy.abs(sharp - reference).mean(), numpy.abs(smooth - reference).mean()))
