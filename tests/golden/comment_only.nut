// original filename: comment_only.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
// generator: false
// variable param count: 1
return;
