// SPDX-License-Identifier: MIT
'use strict';

// A parabola's pixels, put on the canvas as the web page puts its raster.
const canvas = document.getElementById('obrazek');
const context = canvas.getContext('2d');
const image = context.createImageData(canvas.width, canvas.height);
image.data.fill(255);
for (let x = 0; x < canvas.width; ++x) {
  const t = (2 * x) / (canvas.width - 1) - 1;
  const y = Math.round((1 - t * t) * (canvas.height - 1));
  image.data.fill(0, (y * canvas.width + x) * 4, (y * canvas.width + x) * 4 + 3);
}
context.putImageData(image, 0, 0);
