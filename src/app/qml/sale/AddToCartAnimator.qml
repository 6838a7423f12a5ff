import QtQuick
import Qt5Compat.GraphicalEffects
import Rukvad

// The fly of a product picture into the order, over the whole screen: a quadratic Bézier from
// the picture's centre to the target's top-left corner plus 16 to the right, whose control
// point has the mean of the two x values and the sum of the two y values minus 100; 650 ms,
// ease-in-out cubic; the captured picture at 80 × 80, corners rounded by 30, shrinking to 70 %.
Item {
    id: layer
    anchors.fill: parent
    z: 900
    enabled: false

    function clampPoint(p) {
        return Qt.point(Math.max(0, Math.min(width - 1, p.x)), Math.max(0, Math.min(height - 1, p.y)))
    }

    // picture: the card's picture item; target: the item to fly to; done: called at the end,
    // and at once when the fly cannot run, so the product is added either way.
    function fly(picture, target, done) {
        if (!picture || !target) {
            console.log("[FLY] fromBox=" + picture + " toBox=" + target + "  (one is null)")
            done()
            return
        }
        const from = clampPoint(picture.mapToItem(layer, picture.width / 2, picture.height / 2))
        const to = clampPoint(target.mapToItem(layer, 16, 0))
        const started = picture.grabToImage(function(result) {
            if (!result || result.url.toString() === "") {
                done()
                return
            }
            const item = flyer.createObject(layer, { source: result.url, from: from, to: to })
            item.finished.connect(function() { item.destroy(); done() })
            item.start()
        }, Qt.size(picture.width * 2, picture.height * 2))
        if (!started) {
            console.log("Error capturing image: grab refused")
            done()
        }
    }

    Component {
        id: flyer
        Item {
            id: flying
            property point from
            property point to
            property alias source: picture.source
            property real progress: 0
            signal finished()
            function start() { anim.start() }
            readonly property real cx: (from.x + to.x) / 2
            readonly property real cy: from.y + to.y - 100
            readonly property real t: progress
            width: 80
            height: 80
            x: (1 - t) * (1 - t) * from.x + 2 * (1 - t) * t * cx + t * t * to.x
            y: (1 - t) * (1 - t) * from.y + 2 * (1 - t) * t * cy + t * t * to.y
            transformOrigin: Item.TopLeft
            scale: 1 - 0.3 * t
            Image {
                id: picture
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                visible: false
            }
            Rectangle { id: mask; anchors.fill: parent; radius: 30; visible: false }
            OpacityMask { anchors.fill: parent; source: picture; maskSource: mask }
            NumberAnimation {
                id: anim
                target: flying
                property: "progress"
                from: 0
                to: 1
                duration: 650
                easing.type: Easing.InOutCubic
                onFinished: flying.finished()
            }
        }
    }
}
