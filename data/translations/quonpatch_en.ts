<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version(quonPatch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A modeller for spline-patch surfaces</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the action undone last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Invisibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Select Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Select Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sPatch(*.spt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import an sPatch file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POV-Ray(*.pov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a POV-Ray scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MegaPov(*.pov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a MegaPOV scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RenderMan(*.rib)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a RenderMan RIB file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightflow(*.py)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a Lightflow script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavefront(*.obj)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a Wavefront OBJ mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metaseq(*.mqo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a Metasequoia mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pygmalion(*.pyg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a Pygmalion file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export an sPatch file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glTF 2.0 binary(*.glb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the smooth surfaces as glTF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL(*.stl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the smooth surfaces as STL for 3D printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLY(*.ply)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the smooth surfaces as PLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3MF(*.3mf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the smooth surfaces as 3MF for 3D printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collada(*.dae)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the smooth surfaces as Collada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthographics</source>
        <translation>Orthographic</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center of select parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the camera as Camera1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Camera1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the camera as Camera2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Camera2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the camera as Camera3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Camera3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the camera as Camera4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Camera4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid(for Top or Front or Right View)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid(XY plane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid(XZ plane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid(YZ plane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Light(for Preview)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set location X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set location Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set location Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set look_at X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set look_at Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set look_at Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select connect point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unselect all point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete select point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right button Rotate1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right button Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right button Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right button angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Only Select Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Edit Only Select Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Edit All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Only Select Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering Select Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering Select Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set normal render POV-Ray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set normal render MegaPov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering BMRT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering Lightflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tool Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dialog Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the dialog window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the mouse status window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;FullScreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock the dialog window on the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock the dialog window on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the window image to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select with rope(freehand)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Weit</source>
        <translation>Set Weight</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate the selected points by typed values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the selected points by typed angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale the selected points by typed factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selection&apos;s centre or edge to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Vertexs</source>
        <translation>Align Vertices</translation>
    </message>
    <message>
        <source>Give the selected points one coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a circle of 4 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle(8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a circle of 8 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect all points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the invisible points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the points connected to the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the selected points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the hidden points of every object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture to model over, drawn behind the grid of this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the unselected points near the selection along with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Selection Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius and falloff of the soft selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate drags put the dragged point onto the point under the cursor; Ctrl turns it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrize +X → −X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrize −X → +X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrize +Y → −Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrize −Y → +Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrize +Z → −Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrize −Z → +Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>オブジェクトが選択されていません</source>
        <translation>No object is selected</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>POV_Rayを起動できませんでした</source>
        <translation>POV-Ray could not be started</translation>
    </message>
    <message>
        <source>レンダリングに失敗しました</source>
        <translation>Rendering failed</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Only Select Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create all surfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置合わせ</source>
        <translation>Shift Position</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>中心を０に移動</source>
        <translation>Move the centre to 0</translation>
    </message>
    <message>
        <source>最小の位置を０に移動</source>
        <translation>Move the minimum to 0</translation>
    </message>
    <message>
        <source>最大の位置を０に移動</source>
        <translation>Move the maximum to 0</translation>
    </message>
    <message>
        <source>X軸</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y軸</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Z軸</source>
        <translation>Z axis</translation>
    </message>
    <message>
        <source>頂点の位置を揃える</source>
        <translation>Align Vertices</translation>
    </message>
    <message>
        <source>新しい位置</source>
        <translation>New position</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Grid Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look_at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>%1ﾌｧｲﾙ(*.%1)|*.%1||</source>
        <translation>%1 file (*.%1)|*.%1||</translation>
    </message>
    <message>
        <source>POV-Rayﾌｧｲﾙ(*.pov)|*.pov||</source>
        <translation>POV-Ray file (*.pov)|*.pov||</translation>
    </message>
    <message>
        <source>RenderManﾌｧｲﾙ(*.rib)|*.rib||</source>
        <translation>RenderMan file (*.rib)|*.rib||</translation>
    </message>
    <message>
        <source>Lightflowﾌｧｲﾙ(*.py)|*.py||</source>
        <translation>Lightflow file (*.py)|*.py||</translation>
    </message>
    <message>
        <source>Wavefrontﾌｧｲﾙ(*.obj)|*.obj||</source>
        <translation>Wavefront file (*.obj)|*.obj||</translation>
    </message>
    <message>
        <source>mqoﾌｧｲﾙ(*.mqo)|*.mqo||</source>
        <translation>mqo file (*.mqo)|*.mqo||</translation>
    </message>
    <message>
        <source>pygﾌｧｲﾙ(*.pyg)|*.pyg||</source>
        <translation>pyg file (*.pyg)|*.pyg||</translation>
    </message>
    <message>
        <source>sptﾌｧｲﾙ(*.spt)|*.spt||</source>
        <translation>spt file (*.spt)|*.spt||</translation>
    </message>
    <message>
        <source>QuonPatch ﾌｧｲﾙ (*.qps)|*.qps||</source>
        <translation>quonPatch scene (*.qps)|*.qps||</translation>
    </message>
    <message>
        <source>QuonPatch ﾌｧｲﾙ (*.qps)|*.qps|sPatch(*.spt)|*.spt||</source>
        <translation>quonPatch scene (*.qps)|*.qps|sPatch (*.spt)|*.spt||</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>quonPatch Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>ｶﾅ</source>
        <translation>KANA</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface &amp;Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dialog Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror &amp;Editing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 is no longer there; it is taken off the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unselect object</source>
        <translation>No object is selected</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>delete %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Surface Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプが見つかりませんでした</source>
        <translation>The help was not found</translation>
    </message>
    <message>
        <source>sPatchのファイルではありません</source>
        <translation>This is not an sPatch file</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing the tangents of %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the surfaces of %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scene could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As OK？</source>
        <translation>Save as this name?</translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quonPatch did not end properly last time, and unsaved changes were kept.
Open the recovered scene?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovered scene could not be read.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fail to create</source>
        <translation>The shape could not be made</translation>
    </message>
    <message>
        <source>モデルの作成に失敗しました</source>
        <translation>The model could not be made</translation>
    </message>
    <message>
        <source>The settings file %1 of an earlier version was moved to %2, where quonPatch keeps its settings now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be moved to %2; it is used where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (recovered)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Window %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View↓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show↓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light↓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera and view commands of this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What this window draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shading and lights of this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole height of the column (again: back to its quarter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole width of the row (again: back to its quarter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole grid (again: back to the four windows)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Surface :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Vertex :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisible Vertex :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera(Rotation Speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lathe Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spot light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cylinder light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name + Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shadowless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>media_interaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>media_attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot and Cylinder Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look_at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falloff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U Vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V Vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpotLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version0.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version0.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no_shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use MotionBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MegaPOV Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotionBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MegaPov Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etc. Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unselect object</source>
        <translation type="unfinished">No object is selected</translation>
    </message>
    <message>
        <source>invisible curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unselect vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left + Right Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Popup Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locationX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locationY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locationZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look_atX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look_atY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look_atZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Popup Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Rotate1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Rotate2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Set angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Set location.x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Set location.y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Set location.z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Set look_at.x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Set look_at.y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Camera) Set look_at.z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Patch) Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Patch) Select with Rope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Patch) Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Patch) Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Patch) Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Patch) Add Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Patch) Set Weit</source>
        <translation>(Patch) Set Weight</translation>
    </message>
    <message>
        <source>(Patch) Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Patch) Extrude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(POV-Ray)	Rendering Select Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(POV-Ray)	Rendering Select Parts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
