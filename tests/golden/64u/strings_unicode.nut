// original filename: strings_unicode.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : hello
//   stack[3] : mixed
//   stack[4] : parts
//   stack[5] : fmt
//   stack[6] : joined
//   stack[7] : sub
//   stack[8] : upper
//   stack[7] : @INDEX@
//   stack[8] : p
//   stack[9] : @ITERATOR@
// generator: false
// variable param count: 1
stack[2] = "ããã«ã¡ã¯ä¸ç";
stack[3] = "GrÃ¼Ãe, naÃ¯ve cafÃ© â Â½ â";
stack[5] = stack[0];
stack[4] = stack[5]["split"];
stack[6] = "a,b,,c";
stack[7] = ",";
stack[4] = stack[4](stack[5], stack[6], stack[7]);
stack[6] = stack[0];
stack[5] = stack[6]["format"];
stack[7] = "%d items at %.2f each: %s";
stack[8] = 3;
stack[9] = 1.500000;
stack[10] = "ok";
stack[5] = stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
stack[6] = "";
stack[7] = null;
stack[8] = null;
stack[9] = null;
label13:
if (stack[7], stack[8], stack[9] = next(stack[4], stack[9])) {
  goto label15;
} else {
  goto label19;
}
// POST_FOREACH
label15:
stack[10] = "|";
stack[10] = (stack[8] + stack[10]);
stack[6] = (stack[6] + stack[10]);
goto label13;
label19:
stack[8] = stack[3];
stack[7] = stack[8]["slice"];
stack[9] = 0;
stack[10] = 5;
stack[7] = stack[7](stack[8], stack[9], stack[10]);
stack[9] = stack[7];
stack[8] = stack[9]["toupper"];
stack[8] = stack[8](stack[9]);
stack[10] = stack[0];
stack[9] = stack[10]["print"];
stack[12] = stack[2];
stack[11] = stack[12]["len"];
stack[11] = stack[11](stack[12]);
stack[13] = stack[3];
stack[12] = stack[13]["len"];
stack[12] = stack[12](stack[13]);
stack[11] = (stack[11] + stack[12]);
stack[13] = stack[5];
stack[12] = stack[13]["len"];
stack[12] = stack[12](stack[13]);
stack[11] = (stack[11] + stack[12]);
stack[13] = stack[6];
stack[12] = stack[13]["len"];
stack[12] = stack[12](stack[13]);
stack[11] = (stack[11] + stack[12]);
stack[13] = stack[8];
stack[12] = stack[13]["len"];
stack[12] = stack[12](stack[13]);
stack[11] = (stack[11] + stack[12]);
stack[9](stack[10], stack[11]);
return;
