<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The English texts of the program, one message a line: the Japanese source text exactly as the
     program holds it, then its translation; a new line inside a text is written &#10;. -->
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
<name>Pairo</name>
<message><source>ペアロ&#10;Pairoans&#10;Pairo&#10;ﾃｷｽﾄﾌｧｲﾙ(*.txt)&#10;.txt&#10;Pairo.Document&#10;Pairo Document</source><translation>Pairo&#10;Pairoans&#10;Pairo&#10;Text Files (*.txt)&#10;.txt&#10;Pairo.Document&#10;Pairo Document</translation></message>
<message><source>計算パターンを選択&#10;計算パターンを選択</source><translation>Choose the calculation pattern&#10;Pattern</translation></message>
<message><source>目標値を入力&#10;目標値を入力</source><translation>Enter the target value&#10;Target</translation></message>
<message><source>抵抗系列を選択&#10;抵抗系列を選択</source><translation>Choose the resistor series&#10;Series</translation></message>
<message><source>誤差範囲を選択&#10;誤差範囲を選択</source><translation>Choose the error limit&#10;Error limit</translation></message>
<message><source>実行&#10;実行</source><translation>Calculate the combinations&#10;Calculate</translation></message>
<message><source>拡張検索の抵抗系列を選択 (基本: ｵﾍﾟﾚｰﾄ ﾊﾞｰの系列)&#10;抵抗系列</source><translation>Choose the series of the extended search (Base: the operation bar's series)&#10;Series</translation></message>
<message><source>1 組に使う抵抗の最大数を選択&#10;抵抗数</source><translation>Choose the most resistors one combination may use&#10;Resistors</translation></message>
<message><source>探す構成を選択 (パターンのみ: 直列だけ、または並列だけ)&#10;構成</source><translation>Choose the networks to search (Pattern only: series only, or parallel only)&#10;Networks</translation></message>
<message><source>抵抗の許容差を入力 (空欄: 最悪値を求めない)&#10;許容差</source><translation>Enter the resistors' tolerance (empty: no worst case)&#10;Tolerance</translation></message>
<message><source>使う抵抗値の下限を入力 (空欄: 1Ω から)&#10;範囲 最小</source><translation>Enter the lowest value to use (empty: from 1 Ω)&#10;Range minimum</translation></message>
<message><source>使う抵抗値の上限を入力 (空欄: 系列の最大値まで)&#10;範囲 最大</source><translation>Enter the highest value to use (empty: up to the series' largest)&#10;Range maximum</translation></message>
<message><source>使わない抵抗値をカンマで区切って入力&#10;除外</source><translation>Enter the values not to use, separated by commas&#10;Exclude</translation></message>
<message><source>非反転増幅の基準電圧を入力 (目標値は出力電圧)&#10;Vref</source><translation>Enter the non-inverting amplifier's reference voltage (the target is the output voltage)&#10;Vref</translation></message>
<message><source>在庫リストのファイルを選択&#10;在庫リスト</source><translation>Choose the stock list file&#10;Stock list</translation></message>
<message><source>選択した在庫リスト&#10;在庫リスト</source><translation>The chosen stock list&#10;Stock list</translation></message>
<message><source>許容差の最悪値でも誤差範囲に入る組だけを表示&#10;最悪値で判定</source><translation>Show only the combinations within the error limit at the tolerance's worst case&#10;Worst case</translation></message>
<message><source>画面を日本語で表示&#10;日本語</source><translation>Show the window in Japanese (from the next start)&#10;Japanese</translation></message>
<message><source>画面を英語で表示&#10;English</source><translation>Show the window in English (from the next start)&#10;English</translation></message>
<message><source>ペアロ</source><translation>Pairo</translation></message>
<message><source>[F1] ﾍﾙﾌﾟ</source><translation>For Help, press F1</translation></message>
<message><source>計算結果をテキストとして保存&#10;計算結果を保存</source><translation>Save the results as text&#10;Save results</translation></message>
<message><source>選択した行をクリップボードへコピー&#10;コピー</source><translation>Copy the selected rows to the clipboard&#10;Copy</translation></message>
<message><source>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示&#10;ﾊﾞｰｼﾞｮﾝ情報</source><translation>Display program information, version number and copyright&#10;About</translation></message>
<message><source>ｱﾌﾟﾘｹｰｼｮﾝを終了&#10;終了</source><translation>Quit the application&#10;Exit</translation></message>
<message><source>ﾄﾋﾟｯｸの検索&#10;ﾄﾋﾟｯｸの検索</source><translation>List the Help topics&#10;Help Topics</translation></message>
<message><source>ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示&#10;ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示</source><translation>Show or hide the status bar&#10;Toggle Status Bar</translation></message>
<message><source>ｵﾍﾟﾚｰﾄ ﾊﾞｰ の表示/非表示&#10;ｵﾍﾟﾚｰﾄ ﾊﾞｰ の表示/非表示</source><translation>Show or hide the operation bar&#10;Toggle Operation Bar</translation></message>
<message><source>拡張バーの表示/非表示&#10;拡張バーの表示/非表示</source><translation>Show or hide the extended bar&#10;Toggle Extended Bar</translation></message>
<message><source>名前を付けて保存</source><translation>Save As</translation></message>
<message><source>すべてのﾌｧｲﾙ (*.*)</source><translation>All Files (*.*)</translation></message>
<message><source>ドキュメントを開けませんでした。</source><translation>Failed to open document.</translation></message>
<message><source>ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。</source><translation>Failed to save document.</translation></message>
<message><source>ﾍﾙﾌﾟの起動に失敗しました。</source><translation>Unable to launch Help.</translation></message>
<message><source>%1&#10;パスが存在しません。&#10;パスが正しいかどうか確認してください。</source><translation>%1&#10;Path not found.&#10;Please verify that the correct path was given.</translation></message>
<message><source>ﾌｧｲﾙ(&amp;F)</source><translation>&amp;File</translation></message>
<message><source>計算結果を保存(&amp;S)...</source><translation>&amp;Save Results...</translation></message>
<message><source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source><translation>E&amp;xit</translation></message>
<message><source>表示(&amp;V)</source><translation>&amp;View</translation></message>
<message><source>ｵﾍﾟﾚｰﾄ ﾊﾞｰ (&amp;O)</source><translation>&amp;Operation Bar</translation></message>
<message><source>拡張バー(&amp;E)</source><translation>&amp;Extended Bar</translation></message>
<message><source>ｽﾃｰﾀｽ ﾊﾞｰ (&amp;S)</source><translation>&amp;Status Bar</translation></message>
<message><source>言語 / Language(&amp;L)</source><translation>言語 / &amp;Language</translation></message>
<message><source>日本語(&amp;J)</source><translation>日本語 (&amp;Japanese)</translation></message>
<message><source>&amp;English</source><translation>&amp;English</translation></message>
<message><source>ﾍﾙﾌﾟ(&amp;H)</source><translation>&amp;Help</translation></message>
<message><source>ﾄﾋﾟｯｸの検索(&amp;H)</source><translation>&amp;Help Topics</translation></message>
<message><source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source><translation>&amp;About Pairo...</translation></message>
<message><source>_ﾎﾟｯﾌﾟｱｯﾌﾟ_</source><translation>_Popup_</translation></message>
<message><source>コピー(&amp;C)</source><translation>&amp;Copy</translation></message>
<message><source>ﾊﾞｰｼﾞｮﾝ情報</source><translation>About Pairo</translation></message>
<message><source>ペアロ Ver.1.00 (build:19970905)</source><translation>Pairo Ver.1.00 (build:19970905)</translation></message>
<message><source>計算パターン</source><translation>Pattern</translation></message>
<message><source>直列</source><translation>Series</translation></message>
<message><source>並列</source><translation>Parallel</translation></message>
<message><source>反転増幅</source><translation>Inverting amplifier</translation></message>
<message><source>非反転増幅</source><translation>Non-inverting amplifier</translation></message>
<message><source>抵抗分圧</source><translation>Voltage divider</translation></message>
<message><source>目標値</source><translation>Target</translation></message>
<message><source>抵抗系列</source><translation>Series</translation></message>
<message><source>Ｅ６</source><translation>E6</translation></message>
<message><source>Ｅ１２</source><translation>E12</translation></message>
<message><source>Ｅ２４</source><translation>E24</translation></message>
<message><source>誤差　±</source><translation>Error ±</translation></message>
<message><source>実行</source><translation>Calculate</translation></message>
<message><source>％</source><translation>%</translation></message>
<message><source>系列</source><translation>Series</translation></message>
<message><source>基本</source><translation>Base</translation></message>
<message><source>在庫リスト</source><translation>Stock list</translation></message>
<message><source>抵抗数 最大</source><translation>Resistors</translation></message>
<message><source>構成</source><translation>Network</translation></message>
<message><source>すべて</source><translation>All</translation></message>
<message><source>パターンのみ</source><translation>Pattern only</translation></message>
<message><source>許容差</source><translation>Tolerance</translation></message>
<message><source>範囲</source><translation>Range</translation></message>
<message><source>～</source><translation>to</translation></message>
<message><source>除外</source><translation>Exclude</translation></message>
<message><source>在庫リスト...</source><translation>Stock List...</translation></message>
<message><source>最悪値で判定</source><translation>Worst case only</translation></message>
<message><source>計算結果</source><translation>Result</translation></message>
<message><source>誤差</source><translation>Error</translation></message>
<message><source>最小</source><translation>Min</translation></message>
<message><source>最大</source><translation>Max</translation></message>
<message><source>最悪誤差</source><translation>Worst error</translation></message>
<message><source>出力電圧</source><translation>Output voltage</translation></message>
<message><source>電流</source><translation>Current</translation></message>
<message><source>最大電力</source><translation>Max power</translation></message>
<message><source>計算中です...</source><translation>Calculating...</translation></message>
<message><source>ソート中です...</source><translation>Sorting...</translation></message>
<message><source>終了</source><translation>Done</translation></message>
<message><source>抵抗１本で可能です&#10;目標値： %sΩ</source><translation>One resistor is enough&#10;Target: %sΩ</translation></message>
<message><source>組み合わせが見つかりません&#10;計算条件を見直してください&#10;目標値： %s</source><translation>No combination found&#10;Please review the conditions&#10;Target: %s</translation></message>
<message><source>Ri = 0 です&#10;目標値： %s</source><translation>Ri = 0&#10;Target: %s</translation></message>
<message><source>抵抗分圧では目標値 %s は不可能です&#10;計算条件を見直してください&#10;（目標値 &lt;= 1.0）</source><translation>A voltage divider cannot give the target %s&#10;Please review the conditions&#10;(target &lt;= 1.0)</translation></message>
<message><source>組み合わせが多数あります(%d以上)&#10;計算に時間がかかるため計算条件を見直してください&#10;目標値： %s</source><translation>Too many combinations (%d or more)&#10;The calculation would take too long; please review the conditions&#10;Target: %s</translation></message>
<message><source>ボルテージフォロワ回路&#10;Ri = 無限大 です&#10;目標値： %s</source><translation>Voltage follower&#10;Ri = infinity&#10;Target: %s</translation></message>
<message><source>非反転増幅回路ではゲイン１未満は不可能です&#10;計算条件を見直してください&#10;目標値： %s</source><translation>A non-inverting amplifier cannot have a gain below 1&#10;Please review the conditions&#10;Target: %s</translation></message>
<message><source>計算できません&#10;計算条件を見直してください&#10;目標値： %s</source><translation>Cannot calculate&#10;Please review the conditions&#10;Target: %s</translation></message>
<message><source>在庫リストの %d 行目を読めません&#10;ファイル： %s</source><translation>Cannot read line %d of the stock list&#10;File: %s</translation></message>
<message><source>在庫リストを読めません&#10;ファイル： %s</source><translation>Cannot read the stock list&#10;File: %s</translation></message>
<message><source>在庫リストが選ばれていません&#10;「在庫リスト...」でファイルを選んでください</source><translation>No stock list is chosen&#10;Choose a file with &quot;Stock List...&quot;</translation></message>
<message><source>データがありません</source><translation>No data</translation></message>
<message><source>CSV ファイル (*.csv)</source><translation>CSV Files (*.csv)</translation></message>
<message><source>設定を保存できませんでした。&#10;</source><translation>The settings could not be saved.&#10;</translation></message>
<message><source>在庫リストを開く</source><translation>Open Stock List</translation></message>
<message><source>テキスト ファイル (*.txt)</source><translation>Text Files (*.txt)</translation></message>
<message><source>言語は次の起動から切り替わります。&#10;The language changes at the next start.</source><translation>The language changes at the next start.&#10;言語は次の起動から切り替わります。</translation></message>
<message><source>ファイル フォルダー</source><translation>File folder</translation></message>
<message><source>ファイル</source><translation>File</translation></message>
<message><source>%1 ファイル</source><translation>%1 File</translation></message>
<message numerus="yes"><source>%d 組見つかりました。</source><translation><numerusform>Found %d combination.</numerusform><numerusform>Found %d combinations.</numerusform></translation></message>
<message><source>中止</source><translation>Stop</translation></message>
<message><source>検索中です... [Esc] 中止</source><translation>Searching... [Esc] Stop</translation></message>
<message><source>検索中です... %d%%  [Esc] 中止</source><translation>Searching... %d%%  [Esc] Stop</translation></message>
<message><source>検索を中止しました</source><translation>The search was stopped</translation></message>
<message><source>検索が大きすぎるため、メモリが足りません&#10;抵抗数を減らすか、範囲を狭めてください</source><translation>The search is too large for the memory&#10;Use fewer resistors or a narrower range</translation></message>
<message><source>%s の「%s」を読めません&#10;計算条件を見直してください</source><translation>%s: cannot read &quot;%s&quot;&#10;Please review the conditions</translation></message>
<message><source>範囲の最小「%s」が最大「%s」より大きくなっています&#10;計算条件を見直してください</source><translation>The range's minimum &quot;%s&quot; is above its maximum &quot;%s&quot;&#10;Please review the conditions</translation></message>
<message><source>Vin と Vref は計算パターンが抵抗分圧か非反転増幅のときだけ使います</source><translation>Vin and Vref are used with the voltage divider and non-inverting amplifier patterns only</translation></message>
<message><source>決めてある抵抗を入力 (分圧: Ri=10k か Ro=、増幅: Ri= か Rf=、直列・並列: 値をカンマで区切る)&#10;固定</source><translation>Enter parts already chosen (divider: Ri=10k or Ro=, amplifiers: Ri= or Rf=, series and parallel: values separated by commas)&#10;Fixed</translation></message>
<message><source>固定</source><translation>Fixed</translation></message>
<message><source>電圧の種類 (抵抗分圧: 入力電圧 Vin、非反転増幅: 基準電圧 Vref)&#10;電圧</source><translation>The kind of voltage (voltage divider: input voltage Vin, non-inverting amplifier: reference voltage Vref)&#10;Voltage</translation></message>
<message><source>抵抗分圧の入力電圧を入力 (目標値は出力電圧)&#10;Vin</source><translation>Enter the voltage divider's input voltage (the target is the output voltage)&#10;Vin</translation></message>
<message><source>在庫リストの %d 行目を読めません： 「%s」&#10;ファイル： %s</source><translation>Cannot read line %d of the stock list: &quot;%s&quot;&#10;File: %s</translation></message>
</context>
</TS>
