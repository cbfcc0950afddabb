object Form1: TFuzzForm
  object Button1: TButton
    Left = 1
end
