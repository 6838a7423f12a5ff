<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lo_LA">
<context>
    <name>StartPage</name>
    <message>
        <location filename="../src/app/qml/StartPage.qml" line="55"/>
        <source>Point of sale for restaurants and shops</source>
        <translation>ລະບົບຂາຍໜ້າຮ້ານ ສຳລັບຮ້ານອາຫານ ແລະ ຮ້ານຄ້າ</translation>
    </message>
    <message>
        <location filename="../src/app/qml/StartPage.qml" line="65"/>
        <source>Sign-in opens here soon.</source>
        <translation>ໜ້າເຂົ້າສູ່ລະບົບຈະເປີດຢູ່ນີ້ໃນໄວໆນີ້.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/StartPage.qml" line="73"/>
        <source>Version %1</source>
        <translation>ເວີຊັນ %1</translation>
    </message>
</context>
<context>
    <name>SignedInPage</name>
    <message>
        <location filename="../src/app/qml/login/SignedInPage.qml" line="30"/>
        <source>Signed in</source>
        <translation>ເຂົ້າສູ່ລະບົບແລ້ວ</translation>
    </message>
    <message>
        <location filename="../src/app/qml/login/SignedInPage.qml" line="39"/>
        <source>Version %1</source>
        <translation>ເວີຊັນ %1</translation>
    </message>
</context>
</TS>
