// SPDX-License-Identifier: MIT
'use strict';

// Drawn at DOMContentLoaded, as the web page's Draw is pressed in the timing, over the x and y
// the web page shows for y = x^2 from -3 to 3.
document.addEventListener('DOMContentLoaded', () => {
  functionPlot({
    target: '#graf',
    width: 657,
    height: 441,
    xAxis: {domain: [-3, 3]},
    yAxis: {domain: [-9, 9]},
    data: [{fn: 'x^2'}],
  });
});
