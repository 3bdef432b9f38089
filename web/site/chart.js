// The psychrometric chart as SVG: the curves and points that the core computed
// (PsychrometricChart), mixing ratio over temperature.
// A classic script (so that the page also runs opened as a file): it adds drawChart to the
// page's namespace globalThis.Humix.
(() => {
  "use strict";
  const Humix = (globalThis.Humix ??= {});

  const kSvgNamespace = "http://www.w3.org/2000/svg";
  const kWidth = 460;
  const kHeight = 320;
  const kMargin = { left: 48, right: 40, top: 12, bottom: 36 };
  const kCelsiusZeroK = 273.15;

  function svgElement(name, attributes, text) {
    const element = document.createElementNS(kSvgNamespace, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    if (text !== undefined) element.textContent = text;
    return element;
  }

  // A step of 1, 2 or 5 times a power of ten giving about `count` ticks over span.
  function niceStep(span, count) {
    const raw = span / count;
    const power = 10 ** Math.floor(Math.log10(raw));
    for (const factor of [1, 2, 5, 10]) {
      if (factor * power >= raw) return factor * power;
    }
    return 10 * power;
  }

  // Draws chart into container (replacing what it held). temperatureText(kelvin) writes an axis
  // label in the page's temperature unit; labels: the page's texts.
  function drawChart(container, chart, temperatureText, labels) {
    const svg = svgElement("svg", {
      id: "PsychrometricChart", width: kWidth, height: kHeight,
      viewBox: `0 0 ${kWidth} ${kHeight}`, role: "img", "aria-label": labels.chart,
    });
    const plotWidth = kWidth - kMargin.left - kMargin.right;
    const plotHeight = kHeight - kMargin.top - kMargin.bottom;
    const count = chart.temperaturesK.size();
    const temperatures = [];
    for (let i = 0; i < count; ++i) temperatures.push(chart.temperaturesK.get(i));
    const curves = [];
    for (let curve = 0; curve < 10; ++curve) {
      const values = [];
      for (let i = 0; i < count; ++i) values.push(chart.massRatioCurves.get(curve * count + i));
      curves.push(values);
    }
    // The ordinate reaches a little above the state and the saturated curve over the state's
    // range, but no further than three times the state's mixing ratio plus 5 g/kg, so that a hot
    // state does not flatten the chart.
    const finite = curves.flat().filter(Number.isFinite);
    const cap = 3 * Math.max(chart.stateMassRatio, chart.wetBulbMassRatio || 0) + 5;
    const yMax = Math.max(1, Math.min(Math.max(...finite, chart.stateMassRatio) * 1.05, cap));
    const x = (kelvin) => kMargin.left + (kelvin - chart.lowK) / (chart.highK - chart.lowK) * plotWidth;
    const y = (ratio) => kMargin.top + plotHeight - ratio / yMax * plotHeight;

    svg.append(svgElement("rect", {
      x: kMargin.left, y: kMargin.top, width: plotWidth, height: plotHeight,
      fill: "#fff", stroke: "#000",
    }));
    const clip = svgElement("clipPath", { id: "PlotClip" });
    clip.append(svgElement("rect", { x: kMargin.left, y: kMargin.top, width: plotWidth, height: plotHeight }));
    svg.append(clip);

    // Grid and axis labels.
    const xStep = niceStep(chart.highK - chart.lowK, 6);
    for (let k = Math.ceil((chart.lowK - kCelsiusZeroK) / xStep) * xStep + kCelsiusZeroK;
      k <= chart.highK + 1e-9; k += xStep) {
      svg.append(svgElement("line", { x1: x(k), x2: x(k), y1: kMargin.top, y2: kMargin.top + plotHeight, stroke: "#ddd" }));
      svg.append(svgElement("text", { x: x(k), y: kHeight - kMargin.bottom + 14, "text-anchor": "middle" }, temperatureText(k)));
    }
    const yStep = niceStep(yMax, 6);
    for (let r = 0; r <= yMax + 1e-9; r += yStep) {
      svg.append(svgElement("line", { x1: kMargin.left, x2: kMargin.left + plotWidth, y1: y(r), y2: y(r), stroke: "#ddd" }));
      svg.append(svgElement("text", { x: kMargin.left - 4, y: y(r) + 4, "text-anchor": "end" }, String(+r.toFixed(6))));
    }
    svg.append(svgElement("text", { x: kMargin.left + plotWidth / 2, y: kHeight - 4, "text-anchor": "middle" }, labels.chartX));
    svg.append(svgElement("text", {
      x: 12, y: kMargin.top + plotHeight / 2, "text-anchor": "middle",
      transform: `rotate(-90 12 ${kMargin.top + plotHeight / 2})`,
    }, labels.chartY));

    // The relative-humidity curves, 10 to 100 %.
    const plot = svgElement("g", { "clip-path": "url(#PlotClip)" });
    curves.forEach((values, index) => {
      let path = "";
      let pen = "M";
      values.forEach((ratio, i) => {
        if (!Number.isFinite(ratio)) {
          pen = "M";
          return;
        }
        path += `${pen}${x(temperatures[i]).toFixed(2)},${y(ratio).toFixed(2)}`;
        pen = "L";
      });
      const saturated = index === 9;
      plot.append(svgElement("path", {
        class: "rh-curve", "data-rh": (index + 1) * 10, d: path, fill: "none",
        stroke: saturated ? "#000080" : "#5a8fd0", "stroke-width": saturated ? 2 : 1,
      }));
      // Each curve's label beside the plot where the curve reaches its right edge, else above the
      // plot where it leaves through the top.
      let last = -1;
      values.forEach((ratio, i) => {
        if (Number.isFinite(ratio) && ratio <= yMax) last = i;
      });
      if (last < 0) return;
      const label = `${(index + 1) * 10} %`;
      if (last === values.length - 1) {
        svg.append(svgElement("text", {
          x: kMargin.left + plotWidth + 3, y: y(values[last]) + 4, fill: "#36c", class: "rh-label",
        }, label));
      } else {
        plot.append(svgElement("text", {
          x: x(temperatures[last]) - 2, y: kMargin.top + 10, "text-anchor": "end", fill: "#36c",
          class: "rh-label",
        }, label));
      }
    });
    svg.append(plot);

    // The points: the state, its dew point (same mixing ratio, on the saturated curve) and its
    // wet bulb (on the saturated curve), joined to the state.
    const points = svgElement("g", { id: "ChartPoints" });
    const mark = (id, kelvin, ratio, colour, label) => {
      if (!Number.isFinite(ratio)) return;
      points.append(svgElement("circle", {
        id, cx: x(kelvin).toFixed(2), cy: y(ratio).toFixed(2), r: 4, fill: colour,
        "data-kelvin": kelvin, "data-mass-ratio": ratio,
      }));
      points.append(svgElement("text", { x: x(kelvin) + 6, y: y(ratio) - 6, fill: colour }, label));
    };
    const line = (k1, r1, k2, r2, colour) => {
      if (!Number.isFinite(r1) || !Number.isFinite(r2)) return;
      points.append(svgElement("line", {
        x1: x(k1), y1: y(r1), x2: x(k2), y2: y(r2), stroke: colour, "stroke-dasharray": "4 3",
      }));
    };
    line(chart.stateK, chart.stateMassRatio, chart.dewPointK, chart.stateMassRatio, "#008000");
    line(chart.stateK, chart.stateMassRatio, chart.wetBulbK, chart.wetBulbMassRatio, "#a05000");
    mark("ChartDewPoint", chart.dewPointK, chart.stateMassRatio, "#008000", labels.dewPoint);
    mark("ChartWetBulb", chart.wetBulbK, chart.wetBulbMassRatio, "#a05000", labels.wetBulb);
    mark("ChartState", chart.stateK, chart.stateMassRatio, "#c00000", labels.statePoint);
    svg.append(points);
    svg.dataset.lowK = chart.lowK;
    svg.dataset.highK = chart.highK;
    svg.dataset.yMax = yMax;
    svg.dataset.plot = [kMargin.left, kMargin.top, plotWidth, plotHeight].join(" ");
    container.replaceChildren(svg);
  }

  Object.assign(Humix, { drawChart });
})();
