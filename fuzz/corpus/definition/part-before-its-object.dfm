object Form1: TFuzzForm
  Button1.Caption = 'x'
  object Button1: TButton
  end
end
