// The page in Japanese, as the window is, or in English: the language from the
// address (lang=ja|en), else the one chosen before, else the browser's first of the
// two. Texts in English are on the elements themselves (data-en, data-en-label,
// data-en-alt);
// an error keeps its kind, and its Japanese message is put in English here.
"use strict";
(function (root) {
  const languages = ["ja", "en"];
  const stored = "orvessa-language";

  const boxes = {
    "直径": "the diameter", "F/D": "F/D", "計算ステップ": "the step", "効率(%)": "the efficiency (%)",
    fGHz: "fGHz", "幅": "the width", "高さ": "the height", "深さ": "the depth",
    "給電の q": "the feed's q", "その他の損失": "the other losses",
    "花弁の数": "the number of petals", "ハブの半径": "the hub's radius",
    "のりしろ": "the margin", "-10 dB ビーム幅 (°)": "the -10 dB beam width (°)",
    "ブロッキングの直径": "the blockage's diameter", "支柱の数": "the number of struts",
    "支柱の幅": "the struts' width", "焦点からのずれ": "the offset from the focus",
    "鏡面の誤差": "the surface error", "給電と支柱の影": "the feed's and the struts' shadow",
    "給電の -10 dB ビーム幅": "the feed's -10 dB beam width",
    "給電の -3 dB ビーム幅": "the feed's -3 dB beam width",
  };
  const requirements = {
    "正の数": "a positive number", " 100 以下": "at most 100", " 0 dB 以上": "at least 0 dB",
    " 0° より大きく 180° 未満": "more than 0° and less than 180°", " 3 から 360 まで": "3 to 360",
    " 0 以上で皿の半径未満": "at least 0 and less than the dish's radius",
    " 0 以上の有限の数": "a finite number of at least 0", "高さ以下": "at most the height",
    " 0 以上で皿の直径未満": "at least 0 and less than the dish's diameter",
    "整数": "a whole number", " 1 から 36 まで": "1 to 36",
    "正の数で、合わせて縁の周の長さ未満": "positive, and together less than the rim's circumference",
    "縁での光路差が 1 波長以下": "at most one wavelength of path difference at the rim",
    " 0 以上で波長の 1/4 未満": "at least 0 and less than a quarter of the wavelength",
    "開口の一部": "a part of the aperture",
  };
  const limits = {
    "型紙の幅が 1 km ": "the template would be over 1 km wide",
    "型紙の高さが 1 km ": "the template would be over 1 km tall",
    "整数部が 18 桁": "it has more than 18 digits before the point",
  };
  const named = (table, text) => table[text] || text;
  const capital = (text) => text.charAt(0).toUpperCase() + text.slice(1);

  // Each message of the calculation, as a pattern over the whole Japanese text.
  const messages = [
    [/^'(.*)' は浮動小数点数ではありません$/s, (m) => `'${m[1]}' is not a valid floating point value`],
    [/^'(.*)' は整数ではありません$/s, (m) => `'${m[1]}' is not a whole number`],
    [/^不正な浮動小数点数演算命令$/, () => "Invalid floating point operation"],
    [/^0 による浮動小数点数除算$/, () => "Floating point division by zero"],
    [/^浮動小数点数のオーバーフロー$/, () => "Floating point overflow"],
    [/^点の数が上限の (\d+) を超えます: 計算ステップを大きくするか、直径を小さくしてください$/,
      (m) => `More points than the limit of ${m[1]}: make the step larger or the diameter smaller`],
    [/^型紙の線の点の数が上限の (\d+) を超えます: 直径を小さくするか、F\/D を大きくしてください$/,
      (m) => `The template's line has more points than the limit of ${m[1]}: ` +
        "make the diameter smaller or F/D larger"],
    [/^縁の半角は 90° 未満でなければなりません: /, () => "The rim half-angle must be less than " +
      "90°: at F/D 0.25 or less the focus is inside the dish or in its rim's plane, and a " +
      "feed facing the dish cannot light it to the rim"],
    [/^(.+)は(.+)でなければなりません$/s,
      (m) => `${capital(named(boxes, m[1]))} must be ${named(requirements, m[2])}`],
    [/^(.+)が小さすぎて計算できません$/s,
      (m) => `${capital(named(boxes, m[1]))} is too small to calculate with`],
    [/^(.+)の値では(.+)を超えます$/s,
      (m) => `With this value of ${named(boxes, m[1])}, ${named(limits, m[2])}`],
    [/^(\d+) 行目の数は範囲を超えます: '(.*)'$/s,
      (m) => `Line ${m[1]} has a number out of range: '${m[2]}'`],
    [/^(\d+) 行目の小数点はコンマです \(点の数は "\." で書いてください\): '(.*)'$/s,
      (m) => `Line ${m[1]} has a decimal comma (write the points with "."): '${m[2]}'`],
    [/^(\d+) 行目は r z の二つの数ではありません: '(.*)'$/s,
      (m) => `Line ${m[1]} is not the two numbers r z: '${m[2]}'`],
    [/^点が (\d+) 個では足りません: (\d+) 個のパラメータの当てはめには (\d+) 個以上必要です$/,
      (m) => `${m[1]} points are too few: a fit of ${m[2]} parameters needs ${m[3]} or more`],
    [/^点が放物線を決めません: 異なる r の点が (\d+) 個以上必要です$/,
      (m) => `The points do not fix a parabola: it needs ${m[1]} or more points of different r`],
    [/^当てはめが収束しません$/, () => "The fit does not converge"],
    [/^当てはめた面は \+z の側に凹んでいません$/, () => "The fitted surface is not concave toward +z"],
  ];

  function english(message) {
    for (const [pattern, write] of messages) {
      const match = message.match(pattern);
      if (match) return write(match);
    }
    return message;
  }

  const translation = {
    language: "ja",

    // The error's message in the page's language; in Japanese the console's own.
    message: (error) => (translation.language === "en" ? english(error.message) : error.message),

    // Which dish the results are of: the five boxes of the last Calc.; state is
    // "current", "changed" (the boxes since) or "refused" (that Calc.'s error).
    dishLine(texts, state) {
      const [d, fd, step, eff, ghz] = texts;
      const english = translation.language === "en";
      const notes = english ? {
        changed: " (the boxes have changed since: Calc. calculates them)",
        refused: ", cannot be calculated (see the error); Gain and 3dB width are still the " +
          "dish's before",
      } : {
        changed: " (その後に欄が変わりました: Calc. で計算します)",
        refused: " は計算できません (エラーを見てください)。Gain と 3dB width は前の皿のままです",
      };
      const refused = state === "refused";
      const dish = english
        ? `${refused ? "The dish of Calc." : "Results of the dish"}: diameter ${d} cm, ` +
          `F/D ${fd}, step ${step} cm, efficiency ${eff} %, ${ghz} GHz`
        : `${refused ? "Calc. の皿" : "計算した皿"}: 直径 ${d} cm、F/D ${fd}、計算ステップ ${step} cm、` +
          `効率 ${eff} %、${ghz} GHz`;
      return dish + (notes[state] || "");
    },

    choose(language) {
      translation.language = languages.includes(language) ? language : "ja";
      try {
        localStorage.setItem(stored, translation.language);
      } catch (unavailable) {
        // A private window may refuse storage; the choice then lasts for the page.
      }
      apply(translation.language);
    },

    start(fromAddress) {
      let remembered = null;
      try {
        remembered = localStorage.getItem(stored);
      } catch (unavailable) {
        remembered = null;
      }
      const browser = (navigator.languages || [navigator.language])
        .map((tag) => tag.slice(0, 2).toLowerCase()).find((tag) => languages.includes(tag));
      const language = [fromAddress, remembered, browser].find((tag) => languages.includes(tag));
      translation.language = language || "ja";
      apply(translation.language);
    },
  };

  // Each element keeps its Japanese text (data-ja) beside its English (data-en).
  function apply(language) {
    document.documentElement.lang = language;
    for (const shown of document.querySelectorAll("[data-en]")) {
      if (shown.dataset.ja === undefined) shown.dataset.ja = shown.textContent;
      shown.textContent = language === "en" ? shown.dataset.en : shown.dataset.ja;
    }
    for (const pictured of document.querySelectorAll("[data-en-alt]")) {
      if (pictured.dataset.jaAlt === undefined) pictured.dataset.jaAlt = pictured.alt;
      pictured.alt = language === "en" ? pictured.dataset.enAlt : pictured.dataset.jaAlt;
    }
    for (const labelled of document.querySelectorAll("[data-en-label]")) {
      if (labelled.dataset.jaLabel === undefined)
        labelled.dataset.jaLabel = labelled.getAttribute("aria-label");
      labelled.setAttribute("aria-label",
        language === "en" ? labelled.dataset.enLabel : labelled.dataset.jaLabel);
    }
  }

  root.Translation = translation;
})(globalThis);
