import QtQuick
import Rukvad

// A bar chart drawn on a canvas: vertical bars over time (hours or days), or horizontal bars
// for the best-selling products with their names and amounts. bars holds {label, value,
// valueText}; maxValue is the highest value.
Item {
    id: chart
    property var bars: []
    property real maxValue: 0
    property bool horizontal: false
    property string title
    property color barColor: "white"
    property color labelColor: Theme.secondaryOnGlass
    // A family the font database knows by that name: the canvas takes no alias.
    property string fontFamily

    onBarsChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
    onHorizontalChanged: canvas.requestPaint()

    Text {
        id: heading
        objectName: "salesChartTitle"
        text: chart.title
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.bold: true
    }

    Canvas {
        id: canvas
        objectName: "salesChartCanvas"
        anchors.top: heading.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const list = chart.bars || []
            if (list.length === 0 || chart.maxValue <= 0)
                return
            if (chart.fontFamily.length > 0)
                ctx.font = "12px '" + chart.fontFamily + "'"
            if (chart.horizontal)
                paintHorizontal(ctx, list)
            else
                paintVertical(ctx, list)
        }

        function paintVertical(ctx, list) {
            const labelHeight = 16
            const plot = height - labelHeight
            const step = width / list.length
            const every = Math.max(1, Math.ceil(list.length / Math.max(1, Math.floor(width / 38))))
            // A faint baseline and half line to read the bars against.
            ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.25)
            ctx.beginPath()
            ctx.moveTo(0, plot + 0.5)
            ctx.lineTo(width, plot + 0.5)
            ctx.moveTo(0, plot / 2 + 0.5)
            ctx.lineTo(width, plot / 2 + 0.5)
            ctx.stroke()
            ctx.textAlign = "center"
            for (let i = 0; i < list.length; ++i) {
                const h = plot * list[i].value / chart.maxValue
                ctx.fillStyle = chart.barColor
                ctx.globalAlpha = list[i].value > 0 ? 0.9 : 0.2
                ctx.fillRect(i * step + step * 0.15, plot - Math.max(h, 1), step * 0.7, Math.max(h, 1))
                ctx.globalAlpha = 1
                if (i % every === 0) {
                    ctx.fillStyle = chart.labelColor
                    ctx.fillText(list[i].label, i * step + step / 2, height - 3)
                }
            }
        }

        function paintHorizontal(ctx, list) {
            const rowHeight = height / list.length
            const labelWidth = Math.min(width * 0.35, 180)
            const valueWidth = 90
            const room = Math.max(0, width - labelWidth - valueWidth - 12)
            for (let i = 0; i < list.length; ++i) {
                const y = i * rowHeight
                const w = room * list[i].value / chart.maxValue
                ctx.fillStyle = chart.labelColor
                ctx.textAlign = "right"
                ctx.fillText(list[i].label, labelWidth - 6, y + rowHeight / 2 + 4, labelWidth - 8)
                ctx.fillStyle = chart.barColor
                ctx.globalAlpha = 0.9
                ctx.fillRect(labelWidth, y + rowHeight * 0.2, Math.max(w, 1), rowHeight * 0.6)
                ctx.globalAlpha = 1
                ctx.fillStyle = "white"
                ctx.textAlign = "left"
                ctx.fillText(list[i].valueText, labelWidth + w + 6, y + rowHeight / 2 + 4)
            }
        }
    }
}
