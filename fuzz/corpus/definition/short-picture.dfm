object Form1: TTestForm
  object Image1: TImage
    Picture.Data = {07544269746D617005000000424D}
  end
end
