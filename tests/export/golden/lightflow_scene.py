#! /usr/bin/env python

from lightflowPM import *

s = scene()

s.lightOn( s.newLight( "point", [ "position", vector3( 5.000, 5.000, -5.000 ), "decay",10.000, "color", vector3( 300.000, 300.000, 300.000 ) ] ) )

s.lightOn( s.newLight( "conic", [ "position", vector3( 0.000, 5.000, -0.000 ), "direction", vector3( 0.000, -5.000, -0.000 ), "angle", 0.524,0.698, "shadows",0,"color", vector3( 300.000, 300.000, 300.000 ) ] ) )

s.lightOn( s.newLight( "soft", [ "position", vector3( 1.000, 2.000, -3.000 ), "decay",2.500, "color", vector3( 300.000, 0.000, 0.000 ) ] ) )



plastic = s.newMaterial( "standard", [ "ka", vector3( 0.600, 0.000, 0.000 ), "kc", vector3( 0.5, 0.5, 0.5 ), "kd", 0.5, "km", 0.1 ] )
s.materialBegin( plastic )
p = vector3array()
p.setSize( 4 * 4 )
p.set(0,vector3(0.000, 0.000, -2.000))
p.set(1,vector3(3.000, 0.000, -2.000))
p.set(2,vector3(7.000, 0.000, -2.000))
p.set(3,vector3(10.000, 0.000, -2.000))
p.set(4,vector3(0.000, 3.000, -2.000))
p.set(5,vector3(3.000, 3.000, -2.000))
p.set(6,vector3(7.000, 3.000, -2.000))
p.set(7,vector3(10.000, 3.000, -2.000))
p.set(8,vector3(0.000, 7.000, -2.000))
p.set(9,vector3(3.000, 7.000, -2.000))
p.set(10,vector3(7.000, 7.000, -2.000))
p.set(11,vector3(10.000, 7.000, -2.000))
p.set(12,vector3(0.000, 10.000, -2.000))
p.set(13,vector3(3.000, 10.000, -2.000))
p.set(14,vector3(7.000, 10.000, -2.000))
p.set(15,vector3(10.000, 10.000, -2.000))
s.addObject( s.newObject( "bspline",["size",4,4,"step",BezierStep(), BezierStep(), "basis",BezierBasis(), BezierBasis(), "points",p,"subdivision",2,2] ) )

del p
s.materialEnd()

plastic = s.newMaterial( "standard", [ "ka", vector3( 0.471, 0.471, 0.000 ), "kc", vector3( 0.5, 0.5, 0.5 ), "kd", 0.5, "km", 0.1 ] )
s.materialBegin( plastic )
p = vector3array()
p.setSize( 4 * 4 )
del p
s.materialEnd()

saver = s.newImager( "tga-saver", [ "file", "scene.tga" ] )

s.imagerBegin( saver )

camera = s.newCamera( "pinhole", [ "eye", vector3(10.000, 10.000, 10.000 ), "aim", vector3( 0.000, 0.000, -0.000 ), "up" ,vector3(-0.408, 0.816, -0.408 ),"fov",0.533] )

s.imagerEnd()

s.render( camera, 320, 240 )
