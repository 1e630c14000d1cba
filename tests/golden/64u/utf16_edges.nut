// original filename: utf16_edges.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : cjk
//   stack[3] : accents
//   stack[4] : emoji
//   stack[5] : lone
//   stack[6] : esc
//   stack[7] : mixed
// generator: false
// variable param count: 1
stack[2] = "日本語のテキスト";
stack[3] = "café naïve ü";
stack[4] = "😀 smile";
stack[5] = "���x";
stack[6] = "tab\there \"q\" back\\slash A";
stack[7] = {};
stack[8] = "ключ";
stack[9] = "значение";
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "k2";
stack[9] = "表示";
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "greet";
stack[9] = "世界";
// function info
// original filename: utf16_edges.nut
// entry point name: greet
// parameterList:
//   this
//   name
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
// generator: false
// variable param count: 0
stack[9] = function (name = stack[9]) {
  stack[2] = "こんにちは ";
  stack[2] = (stack[2] + stack[1]);
  return stack[2];
  return;
}
stack[0].newSlot(stack[8], stack[9]);
stack[8] = stack[0][stack[8]];
stack[9] = stack[0];
stack[8] = stack[9]["print"];
stack[11] = stack[0];
stack[10] = stack[11]["greet"];
stack[10] = stack[10](stack[11]);
stack[10] = (stack[10] + stack[2]);
stack[10] = (stack[10] + stack[3]);
stack[10] = (stack[10] + stack[4]);
stack[10] = (stack[10] + stack[5]);
stack[10] = (stack[10] + stack[6]);
stack[11] = stack[7]["k2"];
stack[10] = (stack[10] + stack[11]);
stack[8](stack[9], stack[10]);
return;
