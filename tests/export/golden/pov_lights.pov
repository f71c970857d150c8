camera{
	location < 0.000, 10.000, -0.000 >
	look_at < 0.000, 0.000, 0.000 >
	angle 30.000
	orthographic
	}

//name : キーライト
light_source{
	<5.000,5.000,5.000>
	rgb<1.000,0.502,0.000>
}

//name : spot
light_source{
	<1.000,2.000,-3.000>
	rgb<1.000,1.000,1.000>
	spotlight
	point_at<0.000,0.500,0.000>
	radius 30.000
	falloff 40.000
	tightness 10.000
	fade_distance 7.250
	fade_power 2.500000
}

//name : cylinder
light_source{
	<5.000,5.000,5.000>
	rgb<1.000,1.000,1.000>
	cylinder
	point_at<0.000,0.000,0.000>
	radius 30.000
	falloff 40.000
	tightness 10.000
	shadowless
	media_attenuation on
	media_interaction off
}

//name : area_spot
light_source{
	<5.000,5.000,5.000>
	rgb<1.000,1.000,1.000>
	area_light <1.000,0.000,0.000>,<0.000,1.000,0.000>,3,4
	adaptive 2
	jitter 
	spotlight
	point_at<0.000,0.000,0.000>
	radius 30.000
	falloff 40.000
	tightness 10.000
}

//name : area_plain
light_source{
	<5.000,5.000,5.000>
	rgb<1.000,1.000,1.000>
	area_light <1.000,0.000,0.000>,<0.000,1.000,0.000>,2,2
	adaptive 1
}


