#! /usr/bin/env python

from lightflowPM import *

s = scene()

s.lightOn( s.newLight( "point", [ "position", vector3( 5.0, 5.0, 3.0 ), "color", vector3( 300.0, 300.0, 300.0 ) ] ) )

s.lightOn( s.newLight( "point", [ "position", vector3( -5.0, 5.0, 3.0 ), "color", vector3( 300.0, 300.0, 300.0 ) ] ) )

s.lightOn( s.newLight( "point", [ "position", vector3( 5.0, 5.0, -3.0 ), "color", vector3( 300.0, 300.0, 300.0 ) ] ) )

saver = s.newImager( "tga-saver", [ "file", "empty.tga" ] )

s.imagerBegin( saver )

camera = s.newCamera( "pinhole", [ "eye", vector3(10.000, 10.000, 10.000 ), "aim", vector3( 0.000, 0.000, -0.000 ), "up" ,vector3(-0.408, 0.816, -0.408 ),"fov",0.533] )

s.imagerEnd()

s.render( camera, 320, 240 )
