// Each figure the console writes as "key: value", with its caption in Japanese (the
// window's, where the window shows it) and in English, and its unit.
"use strict";
(function (root) {
  const figures = {
    focal_length_cm: ["焦点距離 f", "Focal length f", "cm"],
    dish_depth_cm: ["皿の深さ", "Dish depth", "cm"],
    focus_above_rim_cm: ["縁の面から焦点までの高さ (負: 皿の内側)",
      "Focus above the rim's plane (negative: inside the dish)", "cm"],
    rim_half_angle_deg: ["縁の半角 ψ0", "Rim half-angle ψ0", "°"],
    rim_to_focus_cm: ["縁から焦点までの距離", "Rim to focus", "cm"],
    edge_space_loss_db: ["縁の空間損失", "Space loss at the rim", "dB"],
    feed_edge_taper_db: ["縁で給電に要る減衰", "Feed fall-off wanted at the rim", "dB"],
    surface_rms_1db_mm: ["利得 1 dB 減の面誤差 (RMS)", "Surface error (RMS) for a 1 dB loss", "mm"],
    mesh_opening_mm: ["網の目の最大", "Largest mesh opening", "mm"],
    gain_db: ["利得", "Gain", "dB"],
    width_deg: ["3 dB ビーム幅", "3 dB beam width", "°"],
    feed_q: ["給電の q", "Feed q", ""],
    feed_bw10_deg: ["給電の -10 dB ビーム幅", "Feed -10 dB beam width", "°"],
    illumination_efficiency_pct: ["照射効率", "Illumination efficiency", "%"],
    spillover_efficiency_pct: ["スピルオーバー効率", "Spillover efficiency", "%"],
    aperture_efficiency_pct: ["開口効率 (照射 × スピルオーバー)",
      "Aperture efficiency (illumination × spillover)", "%"],
    feed_rim_taper_db: ["縁での給電の減衰", "Feed fall-off at the rim", "dB"],
    edge_taper_db: ["エッジテーパ (空間損失を含む)", "Edge taper (with the space loss)", "dB"],
    best_feed_q: ["最適な給電の q", "Best feed q", ""],
    best_feed_bw10_deg: ["最適な給電の -10 dB ビーム幅", "Best feed -10 dB beam width", "°"],
    best_aperture_efficiency_pct: ["最適な給電の開口効率", "Best feed's aperture efficiency", "%"],
    pattern_gain_dbi: ["パターンからの利得", "Gain from the pattern", "dBi"],
    pattern_efficiency_pct: ["総合効率", "Overall efficiency", "%"],
    blockage_loss_db: ["ブロッキング損失", "Blockage loss", "dB"],
    defocus_loss_db: ["焦点ずれ損失", "Defocus loss", "dB"],
    ruze_loss_db: ["鏡面の誤差による損失", "Loss from the surface error", "dB"],
    bw3_deg: ["-3 dB ビーム幅", "-3 dB beam width", "°"],
    bw10_deg: ["-10 dB ビーム幅", "-10 dB beam width", "°"],
    first_null_deg: ["第 1 ヌル (軸から)", "First null (off the axis)", "°"],
    first_sidelobe_db: ["第 1 サイドローブ", "First sidelobe", "dB"],
    first_sidelobe_deg: ["第 1 サイドローブ (軸から)", "First sidelobe (off the axis)", "°"],
    focus_tolerance_mm: ["0.1 dB を失う軸方向のずれ", "Axial offset that loses 0.1 dB", "mm"],
    beam_deviation_factor: ["ビーム偏向係数", "Beam deviation factor", ""],
    petal_count: ["花弁の数", "Petals", ""],
    petal_length_cm: ["花弁の長さ", "Petal length", "cm"],
    petal_rim_width_cm: ["縁での花弁の幅", "Petal width at the rim", "cm"],
    petal_hub_width_cm: ["ハブでの花弁の幅", "Petal width at the hub", "cm"],
    flat_petal_gap_mm: ["平らな花弁の縁のすき間", "Flat petals' gap at the rim", "mm"],
    flat_petal_rms_mm: ["平らな花弁の面誤差 (RMS)", "Flat petals' surface error (RMS)", "mm"],
    flat_petal_loss_db: ["平らな花弁の利得損失", "Flat petals' gain loss", "dB"],
    f_over_d: ["F/D", "F/D", ""],
    offset_angle_deg: ["オフセット角 α", "Offset angle α", "°"],
    f_over_width: ["f / 幅", "f / width", ""],
    lower_rim_to_focus_cm: ["下の縁から焦点まで", "Lower rim to focus", "cm"],
    upper_rim_to_focus_cm: ["上の縁から焦点まで", "Upper rim to focus", "cm"],
    focus_along_rim_cm: ["焦点の足 (長径に沿って下の縁から)",
      "Focus's foot (along the long axis from the lower rim)", "cm"],
    focus_above_rim_plane_cm: ["縁の面から焦点までの高さ", "Focus above the rim's plane", "cm"],
    feed_tilt_deg: ["給電の傾き (親の軸から)", "Feed tilt (from the parent's axis)", "°"],
    feed_half_angle_deg: ["給電が照らす半角", "Half-angle the feed lights", "°"],
    equivalent_f_over_d: ["相当する主焦点皿の F/D", "Equivalent prime-focus F/D", ""],
    deepest_point_from_lower_rim_cm: ["最も深い点 (下の縁から)",
      "Deepest point (from the lower rim)", "cm"],
    parent_vertex_on_dish: ["親の頂点が皿の上にある", "Parent's vertex on the dish", ""],
    points: ["点の数", "Points", ""],
    focal_length_sd_cm: ["f の標準偏差", "Standard deviation of f", "cm"],
    vertex_r_cm: ["頂点の r", "Vertex r", "cm"],
    vertex_r_sd_cm: ["頂点の r の標準偏差", "Standard deviation of the vertex's r", "cm"],
    vertex_z_cm: ["頂点の z", "Vertex z", "cm"],
    axis_tilt_deg: ["軸の傾き", "Axis tilt", "°"],
    axis_tilt_sd_deg: ["軸の傾きの標準偏差", "Standard deviation of the axis tilt", "°"],
    diameter_cm: ["直径", "Diameter", "cm"],
    rms_normal_mm: ["法線誤差の RMS", "Normal error, RMS", "mm"],
    max_normal_mm: ["法線誤差の最大", "Normal error, largest", "mm"],
    rms_effective_mm: ["実効誤差の RMS (× cos(ψ/2))", "Effective error, RMS (× cos(ψ/2))", "mm"],
    ruze_loss_db: ["Ruze の利得損失", "Ruze gain loss", "dB"],
  };
  const answers = { yes: ["はい", "yes"], no: ["いいえ", "no"] };

  // A console line's figure: its key, caption and unit, and its value with the
  // page's decimal separator (the console's text kept as it is in `text`).
  function figureOf(line, language, separator) {
    const colon = line.indexOf(": ");
    const key = line.slice(0, colon);
    const text = line.slice(colon + 2);
    const known = figures[key] || [key, key, ""];
    const english = language === "en" ? 1 : 0;
    const value = answers[text] ? answers[text][english] : text.replace(".", separator);
    return { key, text, caption: known[english], value, unit: known[2] };
  }

  // The figures of a console text of "key: value" lines.
  const figuresOf = (text, language, separator) => text.split("\n")
    .filter((line) => line.includes(": ")).map((line) => figureOf(line, language, separator));

  root.OrvessaFigures = { figuresOf };
})(globalThis);
