import QtQuick

// A named icon drawn with a symbol glyph, so no icon font or image is needed.
Text {
    property string name: "info"
    property int size: 24

    readonly property var glyphs: ({
        "warning": "⚠", "error": "⊗", "success": "✔", "info": "ℹ", "check": "✔",
        "back": "‹", "password": "⚿", "wifiOff": "⌁", "search": "⌕", "scan": "▦", "image": "▨", "broken": "⊘", "close": "✕"
    })
    text: glyphs[name] !== undefined ? glyphs[name] : name
    color: "white"
    font.family: "DejaVu Sans"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
