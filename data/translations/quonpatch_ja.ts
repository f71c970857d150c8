<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version(quonPatch)</source>
        <translation>バージョン情報(quonPatch)</translation>
    </message>
    <message>
        <source>A modeller for spline-patch surfaces</source>
        <translation>スプラインパッチ曲面のモデラー</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;New</source>
        <translation>新規作成(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>新しいドキュメントを作成します</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>既存のドキュメントを開きます</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>作業中のドキュメントを保存します</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>作業中のドキュメントを新しい名前で保存します</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>このドキュメントを開きます</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>直前の操作を元に戻します</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>元に戻す(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Redo the action undone last</source>
        <translation>最後に元に戻した操作をやり直します</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>やり直し(&amp;R): %1</translation>
    </message>
    <message>
        <source>&amp;Version</source>
        <translation>バージョン情報(&amp;V)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X反転</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y反転</translation>
    </message>
    <message>
        <source>Flip Z</source>
        <translation>Z反転</translation>
    </message>
    <message>
        <source>Toggle Invisibility</source>
        <translation>表示/非表示の切り替え</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>回転体</translation>
    </message>
    <message>
        <source>Extrude</source>
        <translation>押し出し</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete Select Vertex</source>
        <translation>選択頂点を削除</translation>
    </message>
    <message>
        <source>Delete Select Curve</source>
        <translation>選択曲線を削除</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>尖らせる</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>丸める</translation>
    </message>
    <message>
        <source>sPatch(*.spt)</source>
        <translation>sPatch(*.spt)</translation>
    </message>
    <message>
        <source>Import an sPatch file</source>
        <translation>sPatchファイルをインポートします</translation>
    </message>
    <message>
        <source>POV-Ray(*.pov)</source>
        <translation>POV-Ray(*.pov)</translation>
    </message>
    <message>
        <source>Export a POV-Ray scene</source>
        <translation>POV-Rayのシーンをエクスポートします</translation>
    </message>
    <message>
        <source>MegaPov(*.pov)</source>
        <translation>MegaPov(*.pov)</translation>
    </message>
    <message>
        <source>Export a MegaPOV scene</source>
        <translation>MegaPOVのシーンをエクスポートします</translation>
    </message>
    <message>
        <source>RenderMan(*.rib)</source>
        <translation>RenderMan(*.rib)</translation>
    </message>
    <message>
        <source>Export a RenderMan RIB file</source>
        <translation>RenderManのRIBファイルをエクスポートします</translation>
    </message>
    <message>
        <source>Lightflow(*.py)</source>
        <translation>Lightflow(*.py)</translation>
    </message>
    <message>
        <source>Export a Lightflow script</source>
        <translation>Lightflowのスクリプトをエクスポートします</translation>
    </message>
    <message>
        <source>Wavefront(*.obj)</source>
        <translation>Wavefront(*.obj)</translation>
    </message>
    <message>
        <source>Export a Wavefront OBJ mesh</source>
        <translation>Wavefront OBJのメッシュをエクスポートします</translation>
    </message>
    <message>
        <source>Metaseq(*.mqo)</source>
        <translation>メタセコイア(*.mqo)</translation>
    </message>
    <message>
        <source>Export a Metasequoia mesh</source>
        <translation>メタセコイアのメッシュをエクスポートします</translation>
    </message>
    <message>
        <source>Pygmalion(*.pyg)</source>
        <translation>Pygmalion(*.pyg)</translation>
    </message>
    <message>
        <source>Export a Pygmalion file</source>
        <translation>Pygmalionファイルをエクスポートします</translation>
    </message>
    <message>
        <source>Export an sPatch file</source>
        <translation>sPatchファイルをエクスポートします</translation>
    </message>
    <message>
        <source>glTF 2.0 binary(*.glb)</source>
        <translation>glTF 2.0 バイナリ(*.glb)</translation>
    </message>
    <message>
        <source>Export the smooth surfaces as glTF</source>
        <translation>滑らかな曲面をglTFでエクスポートします</translation>
    </message>
    <message>
        <source>STL(*.stl)</source>
        <translation>STL(*.stl)</translation>
    </message>
    <message>
        <source>Export the smooth surfaces as STL for 3D printing</source>
        <translation>滑らかな曲面を3Dプリント用のSTLでエクスポートします</translation>
    </message>
    <message>
        <source>PLY(*.ply)</source>
        <translation>PLY(*.ply)</translation>
    </message>
    <message>
        <source>Export the smooth surfaces as PLY</source>
        <translation>滑らかな曲面をPLYでエクスポートします</translation>
    </message>
    <message>
        <source>3MF(*.3mf)</source>
        <translation>3MF(*.3mf)</translation>
    </message>
    <message>
        <source>Export the smooth surfaces as 3MF for 3D printing</source>
        <translation>滑らかな曲面を3Dプリント用の3MFでエクスポートします</translation>
    </message>
    <message>
        <source>Collada(*.dae)</source>
        <translation>Collada(*.dae)</translation>
    </message>
    <message>
        <source>Export the smooth surfaces as Collada</source>
        <translation>滑らかな曲面をColladaでエクスポートします</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation>選択範囲を切り取ります</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>選択範囲をコピーします</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付けます</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Orthographics</source>
        <translation>平行投影</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視投影</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上面</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側面</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>カメラの設定</translation>
    </message>
    <message>
        <source>Center of select parts</source>
        <translation>選択部分の中心</translation>
    </message>
    <message>
        <source>Select Object</source>
        <translation>選択オブジェクト</translation>
    </message>
    <message>
        <source>All Objects</source>
        <translation>全オブジェクト</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the camera as Camera1</source>
        <translation>カメラをカメラ1に保存します</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Load Camera1</source>
        <translation>カメラ1を読み込みます</translation>
    </message>
    <message>
        <source>Save the camera as Camera2</source>
        <translation>カメラをカメラ2に保存します</translation>
    </message>
    <message>
        <source>Load Camera2</source>
        <translation>カメラ2を読み込みます</translation>
    </message>
    <message>
        <source>Save the camera as Camera3</source>
        <translation>カメラをカメラ3に保存します</translation>
    </message>
    <message>
        <source>Load Camera3</source>
        <translation>カメラ3を読み込みます</translation>
    </message>
    <message>
        <source>Save the camera as Camera4</source>
        <translation>カメラをカメラ4に保存します</translation>
    </message>
    <message>
        <source>Load Camera4</source>
        <translation>カメラ4を読み込みます</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上面</translation>
    </message>
    <message>
        <source>front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右側面</translation>
    </message>
    <message>
        <source>perspective</source>
        <translation>透視投影</translation>
    </message>
    <message>
        <source>Window Size Max</source>
        <translation>ウィンドウを最大化</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>頂点</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>曲面</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>座標軸</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Grid(for Top or Front or Right View)</source>
        <translation>グリッド(上面・正面・右側面ビュー用)</translation>
    </message>
    <message>
        <source>Grid(XY plane)</source>
        <translation>グリッド(XY平面)</translation>
    </message>
    <message>
        <source>Grid(XZ plane)</source>
        <translation>グリッド(XZ平面)</translation>
    </message>
    <message>
        <source>Grid(YZ plane)</source>
        <translation>グリッド(YZ平面)</translation>
    </message>
    <message>
        <source>Grid Setting</source>
        <translation>グリッドの設定</translation>
    </message>
    <message>
        <source>Set Curve</source>
        <translation>曲線の分割数</translation>
    </message>
    <message>
        <source>Set Surface</source>
        <translation>曲面の分割数</translation>
    </message>
    <message>
        <source>Enable Light(for Preview)</source>
        <translation>ライトを有効にする(プレビュー用)</translation>
    </message>
    <message>
        <source>Rotate1</source>
        <translation>回転1</translation>
    </message>
    <message>
        <source>Rotate2</source>
        <translation>回転2</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Set angle</source>
        <translation>画角の設定</translation>
    </message>
    <message>
        <source>Set location X</source>
        <translation>location Xの設定</translation>
    </message>
    <message>
        <source>Set location Y</source>
        <translation>location Yの設定</translation>
    </message>
    <message>
        <source>Set location Z</source>
        <translation>location Zの設定</translation>
    </message>
    <message>
        <source>Set look_at X</source>
        <translation>look_at Xの設定</translation>
    </message>
    <message>
        <source>Set look_at Y</source>
        <translation>look_at Yの設定</translation>
    </message>
    <message>
        <source>Set look_at Z</source>
        <translation>look_at Zの設定</translation>
    </message>
    <message>
        <source>select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>translate</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>add point</source>
        <translation>点の追加</translation>
    </message>
    <message>
        <source>select connect point</source>
        <translation>つながった点を選択</translation>
    </message>
    <message>
        <source>unselect all point</source>
        <translation>すべての点の選択を解除</translation>
    </message>
    <message>
        <source>delete select point</source>
        <translation>選択した点を削除</translation>
    </message>
    <message>
        <source>select curve</source>
        <translation>曲線を選択</translation>
    </message>
    <message>
        <source>right button Rotate1</source>
        <translation>右ボタン: 回転1</translation>
    </message>
    <message>
        <source>right button Pan</source>
        <translation>右ボタン: パン</translation>
    </message>
    <message>
        <source>right button Zoom</source>
        <translation>右ボタン: ズーム</translation>
    </message>
    <message>
        <source>right button angle</source>
        <translation>右ボタン: 画角</translation>
    </message>
    <message>
        <source>Show Only Select Object</source>
        <translation>選択オブジェクトのみ表示</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>全オブジェクトを表示</translation>
    </message>
    <message>
        <source>Enable Edit Only Select Object</source>
        <translation>選択オブジェクトのみ編集可能</translation>
    </message>
    <message>
        <source>Enable Edit All Objects</source>
        <translation>全オブジェクトを編集可能</translation>
    </message>
    <message>
        <source>Export Only Select Object</source>
        <translation>選択オブジェクトのみエクスポート</translation>
    </message>
    <message>
        <source>Export All Objects</source>
        <translation>全オブジェクトをエクスポート</translation>
    </message>
    <message>
        <source>Blend All Objects</source>
        <translation>全オブジェクトを結合</translation>
    </message>
    <message>
        <source>Rendering Select Part</source>
        <translation>選択部分をレンダリング</translation>
    </message>
    <message>
        <source>Rendering Select Window</source>
        <translation>選択ウィンドウをレンダリング</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Set normal render POV-Ray</source>
        <translation>通常のレンダラーをPOV-Rayにする</translation>
    </message>
    <message>
        <source>Set normal render MegaPov</source>
        <translation>通常のレンダラーをMegaPovにする</translation>
    </message>
    <message>
        <source>Rendering BMRT</source>
        <translation>BMRTでレンダリング</translation>
    </message>
    <message>
        <source>Rendering Lightflow</source>
        <translation>Lightflowでレンダリング</translation>
    </message>
    <message>
        <source>&amp;Tool Window</source>
        <translation>ツールウィンドウ(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>ツールバーの表示/非表示を切り替えます</translation>
    </message>
    <message>
        <source>&amp;Dialog Window</source>
        <translation>ダイアログウィンドウ(&amp;D)</translation>
    </message>
    <message>
        <source>Show or hide the dialog window</source>
        <translation>ダイアログウィンドウの表示/非表示を切り替えます</translation>
    </message>
    <message>
        <source>&amp;Status Window</source>
        <translation>ステータスウィンドウ(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the mouse status window</source>
        <translation>マウスステータスウィンドウの表示/非表示を切り替えます</translation>
    </message>
    <message>
        <source>&amp;StatusBar</source>
        <translation>ステータスバー(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>ステータスバーの表示/非表示を切り替えます</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>メニュー(&amp;M)</translation>
    </message>
    <message>
        <source>Show or hide the menu bar</source>
        <translation>メニューバーの表示/非表示を切り替えます</translation>
    </message>
    <message>
        <source>&amp;FullScreen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Dock the dialog window on the left</source>
        <translation>ダイアログウィンドウを左に置きます</translation>
    </message>
    <message>
        <source>Dock the dialog window on the right</source>
        <translation>ダイアログウィンドウを右に置きます</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Save Clipboard</source>
        <translation>クリップボードに保存</translation>
    </message>
    <message>
        <source>Copy the window image to the clipboard</source>
        <translation>ウィンドウの画像をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Select Vertex</source>
        <translation>頂点の選択</translation>
    </message>
    <message>
        <source>Select with rope(freehand)</source>
        <translation>投げ縄で選択(フリーハンド)</translation>
    </message>
    <message>
        <source>Add Point</source>
        <translation>点の追加</translation>
    </message>
    <message>
        <source>Set Weit</source>
        <translation>ウェイトの設定</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>X on/off</source>
        <translation>X オン/オフ</translation>
    </message>
    <message>
        <source>Y on/off</source>
        <translation>Y オン/オフ</translation>
    </message>
    <message>
        <source>Z on/off</source>
        <translation>Z オン/オフ</translation>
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
        <translation>選択した点を入力した値だけ移動します</translation>
    </message>
    <message>
        <source>Rotate the selected points by typed angles</source>
        <translation>選択した点を入力した角度だけ回転します</translation>
    </message>
    <message>
        <source>Scale the selected points by typed factors</source>
        <translation>選択した点を入力した倍率で拡大縮小します</translation>
    </message>
    <message>
        <source>Shift Position</source>
        <translation>位置合わせ</translation>
    </message>
    <message>
        <source>Move the selection&apos;s centre or edge to 0</source>
        <translation>選択部分の中心または端を0に移動します</translation>
    </message>
    <message>
        <source>Align Vertexs</source>
        <translation>頂点の位置を揃える</translation>
    </message>
    <message>
        <source>Give the selected points one coordinate</source>
        <translation>選択した点の座標を揃えます</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Insert a sphere</source>
        <translation>球を挿入します</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>円柱</translation>
    </message>
    <message>
        <source>Insert a cylinder</source>
        <translation>円柱を挿入します</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>円錐</translation>
    </message>
    <message>
        <source>Insert a cone</source>
        <translation>円錐を挿入します</translation>
    </message>
    <message>
        <source>Circle(4)</source>
        <translation>円(4)</translation>
    </message>
    <message>
        <source>Insert a circle of 4 points</source>
        <translation>4点の円を挿入します</translation>
    </message>
    <message>
        <source>Circle(8)</source>
        <translation>円(8)</translation>
    </message>
    <message>
        <source>Insert a circle of 8 points</source>
        <translation>8点の円を挿入します</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Insert a box</source>
        <translation>立方体を挿入します</translation>
    </message>
    <message>
        <source>Insert a grid</source>
        <translation>グリッドを挿入します</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Insert a square</source>
        <translation>正方形を挿入します</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星</translation>
    </message>
    <message>
        <source>Insert a star</source>
        <translation>星を挿入します</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Select all points</source>
        <translation>すべての点を選択します</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Unselect all points</source>
        <translation>すべての点の選択を解除します</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Invert the selection</source>
        <translation>選択を反転します</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Select the invisible points</source>
        <translation>非表示の点を選択します</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>つながった点</translation>
    </message>
    <message>
        <source>Select the points connected to the selection</source>
        <translation>選択した点につながった点を選択します</translation>
    </message>
    <message>
        <source>Spline</source>
        <translation>スプライン</translation>
    </message>
    <message>
        <source>Select Curve</source>
        <translation>曲線の選択</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>選択部分を隠す</translation>
    </message>
    <message>
        <source>Hide the selected points</source>
        <translation>選択した点を隠します</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Show the hidden points of every object</source>
        <translation>すべてのオブジェクトの隠した点を表示します</translation>
    </message>
    <message>
        <source>Reference Picture...</source>
        <translation>下絵...</translation>
    </message>
    <message>
        <source>A picture to model over, drawn behind the grid of this window</source>
        <translation>このウィンドウのグリッドの後ろに描く、モデリング用の下絵</translation>
    </message>
    <message>
        <source>Soft Selection</source>
        <translation>ソフト選択</translation>
    </message>
    <message>
        <source>Move the unselected points near the selection along with it</source>
        <translation>選択部分の近くの選択していない点も一緒に動かします</translation>
    </message>
    <message>
        <source>Soft Selection Settings…</source>
        <translation>ソフト選択の設定…</translation>
    </message>
    <message>
        <source>Radius and falloff of the soft selection</source>
        <translation>ソフト選択の半径と減衰</translation>
    </message>
    <message>
        <source>Snap to Points</source>
        <translation>点にスナップ</translation>
    </message>
    <message>
        <source>Translate drags put the dragged point onto the point under the cursor; Ctrl turns it off</source>
        <translation>移動のドラッグで、ドラッグした点をカーソルの下の点に重ねます。Ctrlで無効になります</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X方向にミラー</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y方向にミラー</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z方向にミラー</translation>
    </message>
    <message>
        <source>Symmetrize +X → −X</source>
        <translation>対称化 +X → −X</translation>
    </message>
    <message>
        <source>Symmetrize −X → +X</source>
        <translation>対称化 −X → +X</translation>
    </message>
    <message>
        <source>Symmetrize +Y → −Y</source>
        <translation>対称化 +Y → −Y</translation>
    </message>
    <message>
        <source>Symmetrize −Y → +Y</source>
        <translation>対称化 −Y → +Y</translation>
    </message>
    <message>
        <source>Symmetrize +Z → −Z</source>
        <translation>対称化 +Z → −Z</translation>
    </message>
    <message>
        <source>Symmetrize −Z → +Z</source>
        <translation>対称化 −Z → +Z</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>オブジェクトが選択されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POV_Rayを起動できませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レンダリングに失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>All Objects</source>
        <translation>全オブジェクト</translation>
    </message>
    <message>
        <source>Select Object</source>
        <translation>選択オブジェクト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Export Only Select Object</source>
        <translation>選択オブジェクトのみエクスポート</translation>
    </message>
    <message>
        <source>Export All Objects</source>
        <translation>全オブジェクトをエクスポート</translation>
    </message>
    <message>
        <source>Create all surfaces</source>
        <translation>すべての曲面を作る</translation>
    </message>
    <message>
        <source>Import Setting</source>
        <translation>インポートの設定</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Shift Center</source>
        <translation>中心に移動</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Layer%1</source>
        <translation>レイヤー%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>位置合わせ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心を０に移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小の位置を０に移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大の位置を０に移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X軸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y軸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z軸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>頂点の位置を揃える</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しい位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>適用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Grid Setting</source>
        <translation>グリッドの設定</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>本数</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Change All Windows</source>
        <translation>すべてのウィンドウを変更</translation>
    </message>
    <message>
        <source>Subdivision</source>
        <translation>分割数</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Look_at</source>
        <translation>注視点</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>画角</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>%1ﾌｧｲﾙ(*.%1)|*.%1||</source>
        <translation>%1ファイル(*.%1)|*.%1||</translation>
    </message>
    <message>
        <source>POV-Rayﾌｧｲﾙ(*.pov)|*.pov||</source>
        <translation>POV-Rayファイル(*.pov)|*.pov||</translation>
    </message>
    <message>
        <source>RenderManﾌｧｲﾙ(*.rib)|*.rib||</source>
        <translation>RenderManファイル(*.rib)|*.rib||</translation>
    </message>
    <message>
        <source>Lightflowﾌｧｲﾙ(*.py)|*.py||</source>
        <translation>Lightflowファイル(*.py)|*.py||</translation>
    </message>
    <message>
        <source>Wavefrontﾌｧｲﾙ(*.obj)|*.obj||</source>
        <translation>Wavefrontファイル(*.obj)|*.obj||</translation>
    </message>
    <message>
        <source>mqoﾌｧｲﾙ(*.mqo)|*.mqo||</source>
        <translation>mqoファイル(*.mqo)|*.mqo||</translation>
    </message>
    <message>
        <source>pygﾌｧｲﾙ(*.pyg)|*.pyg||</source>
        <translation>pygファイル(*.pyg)|*.pyg||</translation>
    </message>
    <message>
        <source>sptﾌｧｲﾙ(*.spt)|*.spt||</source>
        <translation>sptファイル(*.spt)|*.spt||</translation>
    </message>
    <message>
        <source>QuonPatch ﾌｧｲﾙ (*.qps)|*.qps||</source>
        <translation>quonPatch シーン (*.qps)|*.qps||</translation>
    </message>
    <message>
        <source>QuonPatch ﾌｧｲﾙ (*.qps)|*.qps|sPatch(*.spt)|*.spt||</source>
        <translation>quonPatch シーン (*.qps)|*.qps|sPatch(*.spt)|*.spt||</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>quonPatch Help</source>
        <translation>quonPatch ヘルプ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>ｶﾅ</source>
        <translation>カナ</translation>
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
        <translation>準備完了</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>Surface &amp;Mesh</source>
        <translation>曲面メッシュ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>モデル(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>レンダリング(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>レイアウト(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dialog Window</source>
        <translation>ダイアログウィンドウ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation>カメラ(&amp;C)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>合わせる</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Camera1</source>
        <translation>カメラ1</translation>
    </message>
    <message>
        <source>Camera2</source>
        <translation>カメラ2</translation>
    </message>
    <message>
        <source>Camera3</source>
        <translation>カメラ3</translation>
    </message>
    <message>
        <source>Camera4</source>
        <translation>カメラ4</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>ライト(&amp;L)</translation>
    </message>
    <message>
        <source>Mirror &amp;Editing</source>
        <translation>ミラー編集(&amp;E)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 is no longer there; it is taken off the list.</source>
        <translation>%1 はもうありません。一覧から外します。</translation>
    </message>
    <message>
        <source>unselect object</source>
        <translation>オブジェクトが選択されていません</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>delete %1?</source>
        <translation>%1 を削除しますか?</translation>
    </message>
    <message>
        <source>check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Surface Mesh</source>
        <translation>曲面メッシュ</translation>
    </message>
    <message>
        <source>ヘルプが見つかりませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sPatchのファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 を読み込んでいます...</translation>
    </message>
    <message>
        <source>The file could not be read.
</source>
        <translation>ファイルを読み込めませんでした。
</translation>
    </message>
    <message>
        <source>Computing the tangents of %1 ...</source>
        <translation>%1 の接線を計算しています...</translation>
    </message>
    <message>
        <source>Finding the surfaces of %1 ...</source>
        <translation>%1 の曲面を探しています...</translation>
    </message>
    <message>
        <source>Drawing %1 ...</source>
        <translation>%1 を描いています...</translation>
    </message>
    <message>
        <source>The scene could not be saved to %1.</source>
        <translation>シーンを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Save As OK？</source>
        <translation>この名前で保存しますか？</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>quonPatch did not end properly last time, and unsaved changes were kept.
Open the recovered scene?</source>
        <translation>前回 quonPatch は正しく終了せず、保存していない変更が残っています。
回復したシーンを開きますか?</translation>
    </message>
    <message>
        <source>The recovered scene could not be read.
</source>
        <translation>回復したシーンを読み込めませんでした。
</translation>
    </message>
    <message>
        <source>fail to create</source>
        <translation>作成に失敗しました</translation>
    </message>
    <message>
        <source>モデルの作成に失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 of an earlier version was moved to %2, where quonPatch keeps its settings now.</source>
        <translation>以前のバージョンの設定ファイル %1 を %2 に移しました。quonPatch は今後ここに設定を保存します。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be moved to %2; it is used where it is.</source>
        <translation>設定ファイル %1 を %2 に移せませんでした。元の場所のまま使います。</translation>
    </message>
    <message>
        <source>%1 (recovered)</source>
        <translation>%1 (回復)</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Window %1</source>
        <translation>ウィンドウ%1</translation>
    </message>
    <message>
        <source>View↓</source>
        <translation>ビュー↓</translation>
    </message>
    <message>
        <source>Show↓</source>
        <translation>表示↓</translation>
    </message>
    <message>
        <source>Light↓</source>
        <translation>ライト↓</translation>
    </message>
    <message>
        <source>Camera and view commands of this window</source>
        <translation>このウィンドウのカメラと表示のコマンド</translation>
    </message>
    <message>
        <source>What this window draws</source>
        <translation>このウィンドウに描くもの</translation>
    </message>
    <message>
        <source>Shading and lights of this window</source>
        <translation>このウィンドウの陰影とライト</translation>
    </message>
    <message>
        <source>Whole height of the column (again: back to its quarter)</source>
        <translation>列の高さいっぱいに広げる(もう一度: 元の4分の1に戻す)</translation>
    </message>
    <message>
        <source>Whole width of the row (again: back to its quarter)</source>
        <translation>行の幅いっぱいに広げる(もう一度: 元の4分の1に戻す)</translation>
    </message>
    <message>
        <source>The whole grid (again: back to the four windows)</source>
        <translation>グリッド全体に広げる(もう一度: 4つのウィンドウに戻す)</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Surface :</source>
        <translation>曲面 :</translation>
    </message>
    <message>
        <source>Curve :</source>
        <translation>曲線 :</translation>
    </message>
    <message>
        <source>Vertex :</source>
        <translation>頂点 :</translation>
    </message>
    <message>
        <source>Select Vertex :</source>
        <translation>選択頂点 :</translation>
    </message>
    <message>
        <source>Invisible Vertex :</source>
        <translation>非表示頂点 :</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>etc.</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Camera(Rotation Speed)</source>
        <translation>カメラ(回転速度)</translation>
    </message>
    <message>
        <source>Vertex Size</source>
        <translation>頂点のサイズ</translation>
    </message>
    <message>
        <source>Lathe Setting</source>
        <translation>回転体の設定</translation>
    </message>
    <message>
        <source>Select Vertex</source>
        <translation>頂点の選択</translation>
    </message>
    <message>
        <source>point light</source>
        <translation>点光源</translation>
    </message>
    <message>
        <source>spot light</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>cylinder light</source>
        <translation>円柱光源</translation>
    </message>
    <message>
        <source>area light</source>
        <translation>面光源</translation>
    </message>
    <message>
        <source>Name + Color</source>
        <translation>名前と色</translation>
    </message>
    <message>
        <source>color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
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
        <translation>スポット・円柱光源のオプション</translation>
    </message>
    <message>
        <source>Look_at</source>
        <translation>注視点</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Falloff</source>
        <translation>減衰域</translation>
    </message>
    <message>
        <source>Tightness</source>
        <translation>集中度</translation>
    </message>
    <message>
        <source>Area Option</source>
        <translation>面光源のオプション</translation>
    </message>
    <message>
        <source>U Steps</source>
        <translation>U分割数</translation>
    </message>
    <message>
        <source>V Steps</source>
        <translation>V分割数</translation>
    </message>
    <message>
        <source>U Vector</source>
        <translation>Uベクトル</translation>
    </message>
    <message>
        <source>V Vector</source>
        <translation>Vベクトル</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>適応</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>ジッター</translation>
    </message>
    <message>
        <source>SpotLight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>減衰</translation>
    </message>
    <message>
        <source>Use Fade</source>
        <translation>減衰を使う</translation>
    </message>
    <message>
        <source>Fade Distance</source>
        <translation>減衰距離</translation>
    </message>
    <message>
        <source>Fade Power</source>
        <translation>減衰の強さ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Version0.3</source>
        <translation>バージョン0.3</translation>
    </message>
    <message>
        <source>Version0.4</source>
        <translation>バージョン0.4</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>no_shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Edit</source>
        <translation>編集禁止</translation>
    </message>
    <message>
        <source>Use MotionBlur</source>
        <translation>モーションブラーを使う</translation>
    </message>
    <message>
        <source>MegaPOV Option</source>
        <translation>MegaPOVのオプション</translation>
    </message>
    <message>
        <source>MotionBlur</source>
        <translation>モーションブラー</translation>
    </message>
    <message>
        <source>set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Color Setting</source>
        <translation>色の設定</translation>
    </message>
    <message>
        <source>Path Setting</source>
        <translation>パスの設定</translation>
    </message>
    <message>
        <source>Mouse Setting</source>
        <translation>マウスの設定</translation>
    </message>
    <message>
        <source>MegaPov Setting</source>
        <translation>MegaPovの設定</translation>
    </message>
    <message>
        <source>Etc. Setting</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Scene Setting</source>
        <translation>シーンの設定</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>include</source>
        <translation>インクルード</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>select object</source>
        <translation>選択オブジェクト</translation>
    </message>
    <message>
        <source>unselect object</source>
        <translation>非選択オブジェクト</translation>
    </message>
    <message>
        <source>invisible curve</source>
        <translation>非表示の曲線</translation>
    </message>
    <message>
        <source>select vertex</source>
        <translation>選択頂点</translation>
    </message>
    <message>
        <source>unselect vertex</source>
        <translation>非選択頂点</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中ボタン</translation>
    </message>
    <message>
        <source>Left + Right Button</source>
        <translation>左ボタン + 右ボタン</translation>
    </message>
    <message>
        <source>Only Popup Menu</source>
        <translation>ポップアップメニューのみ</translation>
    </message>
    <message>
        <source>Rotate1</source>
        <translation>回転1</translation>
    </message>
    <message>
        <source>Rotate2</source>
        <translation>回転2</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>画角</translation>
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
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Show Popup Menu</source>
        <translation>ポップアップメニューを表示</translation>
    </message>
    <message>
        <source>(Camera) Rotate1</source>
        <translation>(カメラ) 回転1</translation>
    </message>
    <message>
        <source>(Camera) Rotate2</source>
        <translation>(カメラ) 回転2</translation>
    </message>
    <message>
        <source>(Camera) Pan</source>
        <translation>(カメラ) パン</translation>
    </message>
    <message>
        <source>(Camera) Zoom</source>
        <translation>(カメラ) ズーム</translation>
    </message>
    <message>
        <source>(Camera) Set angle</source>
        <translation>(カメラ) 画角の設定</translation>
    </message>
    <message>
        <source>(Camera) Set location.x</source>
        <translation>(カメラ) location.xの設定</translation>
    </message>
    <message>
        <source>(Camera) Set location.y</source>
        <translation>(カメラ) location.yの設定</translation>
    </message>
    <message>
        <source>(Camera) Set location.z</source>
        <translation>(カメラ) location.zの設定</translation>
    </message>
    <message>
        <source>(Camera) Set look_at.x</source>
        <translation>(カメラ) look_at.xの設定</translation>
    </message>
    <message>
        <source>(Camera) Set look_at.y</source>
        <translation>(カメラ) look_at.yの設定</translation>
    </message>
    <message>
        <source>(Camera) Set look_at.z</source>
        <translation>(カメラ) look_at.zの設定</translation>
    </message>
    <message>
        <source>(Patch) Select</source>
        <translation>(パッチ) 選択</translation>
    </message>
    <message>
        <source>(Patch) Select with Rope</source>
        <translation>(パッチ) 投げ縄で選択</translation>
    </message>
    <message>
        <source>(Patch) Translate</source>
        <translation>(パッチ) 移動</translation>
    </message>
    <message>
        <source>(Patch) Scale</source>
        <translation>(パッチ) 拡大縮小</translation>
    </message>
    <message>
        <source>(Patch) Rotate</source>
        <translation>(パッチ) 回転</translation>
    </message>
    <message>
        <source>(Patch) Add Point</source>
        <translation>(パッチ) 点の追加</translation>
    </message>
    <message>
        <source>(Patch) Set Weit</source>
        <translation>(パッチ) ウェイトの設定</translation>
    </message>
    <message>
        <source>(Patch) Noise</source>
        <translation>(パッチ) ノイズ</translation>
    </message>
    <message>
        <source>(Patch) Extrude</source>
        <translation>(パッチ) 押し出し</translation>
    </message>
    <message>
        <source>(POV-Ray)	Rendering Select Window</source>
        <translation>(POV-Ray)	選択ウィンドウをレンダリング</translation>
    </message>
    <message>
        <source>(POV-Ray)	Rendering Select Parts</source>
        <translation>(POV-Ray)	選択部分をレンダリング</translation>
    </message>
</context>
</TS>
