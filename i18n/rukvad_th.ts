<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>StartPage</name>
    <message>
        <location filename="../src/app/qml/StartPage.qml" line="55"/>
        <source>Point of sale for restaurants and shops</source>
        <translation>ระบบขายหน้าร้าน สำหรับร้านอาหารและร้านค้า</translation>
    </message>
    <message>
        <location filename="../src/app/qml/StartPage.qml" line="65"/>
        <source>Sign-in opens here soon.</source>
        <translation>หน้าเข้าสู่ระบบจะเปิดที่นี่เร็วๆ นี้</translation>
    </message>
    <message>
        <location filename="../src/app/qml/StartPage.qml" line="73"/>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
</context>
<context>
    <name>SignedInPage</name>
    <message>
        <location filename="../src/app/qml/login/SignedInPage.qml" line="30"/>
        <source>Signed in</source>
        <translation>เข้าสู่ระบบแล้ว</translation>
    </message>
    <message>
        <location filename="../src/app/qml/login/SignedInPage.qml" line="39"/>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
</context>
</TS>
