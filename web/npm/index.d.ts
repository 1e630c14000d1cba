/** Why a conversion failed; "" when it did not. */
export type Cause =
  | ''
  | 'cut-short'
  | 'header'
  | 'tag'
  | 'count-too-large'
  | 'object-kind'
  | 'literal-too-long'
  | 'outer-value'
  | 'nesting-too-deep'
  | 'out-of-memory'
  | 'output-limit'
  | 'empty'
  | 'too-large';

export interface Conversion {
  /** True when the input read as a compiled script and its text was made whole. */
  converted: boolean;
  cause: Cause;
  /** Where the reader failed, in bytes from the start of the input; 0 otherwise. */
  offset: number;
  /** The outcome in words, such as "cut short at byte 18,432"; "" when converted. */
  message: string;
  /** The bytes of the .nut file (CR LF line ends); empty when not converted. */
  text: Uint8Array;
  /** The console lines the command line would print, each with its line end. */
  console: string[];
}

/** Converts the bytes of one compiled script. */
export function convert(input: Uint8Array | ArrayBuffer | ArrayBufferView): Promise<Conversion>;

/**
 * The name the command line gives the output of `path` ("dir/a.cnut" gives "dir/a.nut",
 * "data" gives "data.nut"); "" for a name ending in ".nut", which would be its own output.
 * Paths are separated by "/".
 */
export function outputName(path: string): Promise<string>;
